/* Small malloc/free pairs: 200000 requests of 1 to 256 bytes (fixed
 * pseudo-random sequence), each block touched once and freed at once. */
#include <stdint.h>
#include <stdlib.h>

#define PAIRS 200000

static void *volatile sink;

int main(void)
{
    uint32_t r = 0x2545F491;
    for (int i = 0; i < PAIRS; i++) {
        r ^= r << 13;
        r ^= r >> 17;
        r ^= r << 5;
        unsigned char *p = malloc(1 + r % 256);
        p[0] = (unsigned char)i;
        sink = p;
        free(sink);
    }
    return 0;
}
