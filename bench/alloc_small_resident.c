/* Small malloc/free pairs beside a resident set: 256 blocks of 1 to 256
 * bytes stay allocated (as in any program that holds some data), then
 * 200000 requests of 1 to 256 bytes (fixed pseudo-random sequence) are
 * each touched once and freed at once.  Unlike alloc_small, the groups
 * serving the pairs never become entirely free, so this shows the cost of
 * the common paths rather than of building and releasing groups. */
#include <stdint.h>
#include <stdlib.h>

#define RESIDENT 256
#define PAIRS 200000

static void *volatile sink;
static void *volatile resident[RESIDENT];

int main(void)
{
    uint32_t r = 0x2545F491;
    for (int i = 0; i < RESIDENT; i++) {
        r ^= r << 13;
        r ^= r >> 17;
        r ^= r << 5;
        resident[i] = malloc(1 + r % 256);
    }
    for (int i = 0; i < PAIRS; i++) {
        r ^= r << 13;
        r ^= r >> 17;
        r ^= r << 5;
        unsigned char *p = malloc(1 + r % 256);
        p[0] = (unsigned char)i;
        sink = p;
        free(sink);
    }
    for (int i = 0; i < RESIDENT; i++)
        free(resident[i]);
    return 0;
}
