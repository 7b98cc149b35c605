/* The scanning functions: strlen, strchr, memchr and strcmp over strings
 * of 8 B to 64 KiB.
 *
 *   string_scan                  every function and size, fixed work
 *   string_scan OP SIZE MIS REPS one case: OP is l (strlen), c (strchr of
 *                                a byte that is not there), m (memchr,
 *                                likewise), s (strcmp of equal strings); MIS
 *                                the misalignment of the string */
#include "string_bench.h"
#include <stdlib.h>
#include <string.h>

#define MAXSIZE 65536
static char a[MAXSIZE + 64] __attribute__((aligned(64)));
static char b[MAXSIZE + 64] __attribute__((aligned(64)));
static volatile size_t sink;

static void run(int op, size_t size, size_t mis, long reps)
{
    char *s = a + mis, *t = b + mis;
    for (size_t i = 0; i < size; i++)
        s[i] = t[i] = (char)('a' + i % 23);
    s[size] = t[size] = 0;
    for (long r = 0; r < reps; r++) {
        switch (op) {
        case 'l': sink += strlen(s); break;
        case 'c': sink += (size_t)strchr(s, 'z'); break;
        case 'm': sink += (size_t)memchr(s, 'z', size); break;
        default: sink += (size_t)strcmp(s, t); break;
        }
    }
}

int main(int argc, char **argv)
{
    if (argc == 5) {
        run(argv[1][0], (size_t)number(argv[2]), (size_t)number(argv[3]), number(argv[4]));
        return 0;
    }
    static const char ops[] = "lcms";
    for (int o = 0; o < 4; o++)
        for (size_t size = 8; size <= MAXSIZE; size *= 4)
            for (size_t mis = 0; mis < 4; mis += 3)
                run(ops[o], size, mis, (long)(1 << 19) / (long)size + 4);
    return 0;
}
