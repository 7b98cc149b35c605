/* memcpy, memmove and memset over 8 B to 64 KiB, aligned and misaligned.
 *
 *   string_memcpy                  every size and alignment, fixed work
 *   string_memcpy OP SIZE MIS REPS one case: OP is c (memcpy), m (memmove
 *                                  within one buffer, overlapping, the
 *                                  destination below the source), b
 *                                  (memmove, the destination above), s
 *                                  (memset); MIS the misalignment of the
 *                                  destination (of the source for b)
 *
 * Each case moves about the same number of bytes, so every size weighs
 * alike in the default run. */
#include "string_bench.h"
#include <stdlib.h>
#include <string.h>

#define MAXSIZE 65536
static unsigned char src[MAXSIZE + 64] __attribute__((aligned(64)));
static unsigned char dst[MAXSIZE + 64] __attribute__((aligned(64)));
static volatile unsigned sink;

static void run(int op, size_t size, size_t mis, long reps)
{
    for (long r = 0; r < reps; r++) {
        switch (op) {
        case 'c': memcpy(dst + mis, src, size); break;
        case 'm': memmove(dst + mis, dst + 8, size); break;
        case 'b': memmove(dst + 8, dst + mis, size); break;
        default: memset(dst + mis, (int)r, size); break;
        }
        sink += dst[mis];
    }
}

int main(int argc, char **argv)
{
    for (size_t i = 0; i < sizeof src; i++)
        src[i] = (unsigned char)(i * 7);
    if (argc == 5) {
        run(argv[1][0], (size_t)number(argv[2]), (size_t)number(argv[3]), number(argv[4]));
        return 0;
    }
    static const char ops[] = "cmbs";
    for (int o = 0; o < 4; o++)
        for (size_t size = 8; size <= MAXSIZE; size *= 4)
            for (size_t mis = 0; mis < 4; mis += 3)
                run(ops[o], size, mis, (long)(1 << 20) / (long)size + 4);
    return 0;
}
