/* A churning live set: 4096 blocks of mixed sizes (mostly up to 512
 * bytes, some up to 8 KiB, a few up to 64 KiB), one random block replaced
 * 300000 times; each block is written over its first bytes and its last.
 * The live set stays near 5 MiB, so the peak RSS shows the overhead. */
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#define LIVE 4096
#define OPS 300000

static unsigned char *live[LIVE];
static uint32_t r = 0x9E3779B9;

static uint32_t next(void)
{
    r ^= r << 13;
    r ^= r >> 17;
    r ^= r << 5;
    return r;
}

static size_t pick(void)
{
    uint32_t k = next() % 1000;
    if (k < 850)
        return 1 + next() % 512;
    if (k < 990)
        return 513 + next() % 7680;
    return 8193 + next() % 57344;
}

int main(void)
{
    for (int i = 0; i < OPS; i++) {
        uint32_t slot = next() % LIVE;
        free(live[slot]);
        size_t n = pick();
        unsigned char *p = malloc(n);
        if (!p)
            return 1;
        memset(p, 0x5A, n < 64 ? n : 64);
        p[n - 1] = 1;
        live[slot] = p;
    }
    for (int i = 0; i < LIVE; i++)
        free(live[i]);
    return 0;
}
