/* Small malloc/free pairs: 200000 requests of 1 to 256 bytes (fixed
 * pseudo-random sequence), each block touched once and freed at once.
 * With RESIDENT defined (alloc_small_resident.c), that many blocks of the
 * same sizes stay allocated around the pairs. */
#include <stdint.h>
#include <stdlib.h>

#ifndef RESIDENT
#define RESIDENT 0
#endif
#define PAIRS 200000

static void *volatile sink;
static void *volatile resident[RESIDENT + 1];
static uint32_t r = 0x2545F491;

static size_t pick(void)
{
    r ^= r << 13;
    r ^= r >> 17;
    r ^= r << 5;
    return 1 + r % 256;
}

int main(void)
{
    for (int i = 0; i < RESIDENT; i++)
        resident[i] = malloc(pick());
    for (int i = 0; i < PAIRS; i++) {
        unsigned char *p = malloc(pick());
        p[0] = (unsigned char)i;
        sink = p;
        free(sink);
    }
    for (int i = 0; i < RESIDENT; i++)
        free(resident[i]);
    return 0;
}
