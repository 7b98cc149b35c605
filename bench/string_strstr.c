/* strstr on ordinary text and on the pathological case (a haystack of
 * 'a's and a needle of 'a's ending in 'b'), where a naive search is
 * quadratic.
 *
 *   string_strstr                 both, fixed work
 *   string_strstr OP SIZE NL REPS one case: OP is t (text) or p
 *                                 (pathological), SIZE the haystack
 *                                 length, NL the needle length */
#include "string_bench.h"
#include <stdlib.h>
#include <string.h>

#define MAXSIZE 65536
static char hay[MAXSIZE + 1];
static char needle[1024];
static volatile size_t sink;

static void run(int op, size_t size, size_t nl, long reps)
{
    if (op == 'p') {
        memset(hay, 'a', size);
        memset(needle, 'a', nl);
        needle[nl - 1] = 'b';
    } else {
        static const char words[] = "the quick brown fox jumps over a lazy dog while ";
        for (size_t i = 0; i < size; i++)
            hay[i] = words[(i * 7 + i / 13) % (sizeof words - 1)];
        /* A needle that occurs nowhere: text with one byte changed. */
        memcpy(needle, hay + size / 2, nl);
        needle[nl - 1] = '#';
    }
    hay[size] = 0;
    needle[nl] = 0;
    for (long r = 0; r < reps; r++)
        sink += (size_t)strstr(hay, needle);
}

int main(int argc, char **argv)
{
    if (argc == 5) {
        run(argv[1][0], (size_t)number(argv[2]), (size_t)number(argv[3]), number(argv[4]));
        return 0;
    }
    run('t', 16384, 3, 20);
    run('t', 16384, 12, 20);
    run('t', 16384, 100, 20);
    run('p', 16384, 12, 20);
    run('p', 16384, 100, 20);
    run('p', 16384, 1000, 20);
    return 0;
}
