/* ffs/ffsl/ffsll on the bit positions that matter (none, lowest, highest,
 * sign bits), and strfry: a permutation of its input, every permutation
 * of a short string reachable, the empty string left alone.
 * vela-test: diff
 * vela-test: cflags=-fno-builtin
 */
#define _GNU_SOURCE
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>

static int by_char(const void *a, const void *b) { return *(const char *)a - *(const char *)b; }

int main(void)
{
    static volatile long long values[] = {
        0, 1, 2, 3, 0x80, 0x100, 0x8000, 0x10000, 0x40000000, 0x80000000ll, 0xffffffffll,
        0x100000000ll, 0x8000000000000000ll, -1, -2, 0x0000f00000000000ll, 0x1234567800000000ll,
    };
    for (unsigned i = 0; i < sizeof values / sizeof *values; i++) {
        long long v = values[i];
        printf("%llx: ffs %d ffsl %d ffsll %d\n", v, ffs((int)v), ffsl((long)v), ffsll(v));
    }

    char text[] = "the quick brown fox jumps over the lazy dog, 0123456789";
    char sorted[sizeof text], fried[sizeof text];
    memcpy(sorted, text, sizeof text);
    qsort(sorted, sizeof text - 1, 1, by_char);
    memcpy(fried, text, sizeof text);
    int moved = 0;
    for (int round = 0; round < 20; round++) {
        if (strfry(fried) != fried)
            printf("strfry did not return its argument\n");
        moved |= strcmp(fried, text) != 0;
        char check[sizeof text];
        memcpy(check, fried, sizeof text);
        qsort(check, sizeof text - 1, 1, by_char);
        if (strcmp(check, sorted))
            printf("round %d: not a permutation: %s\n", round, fried);
    }
    printf("permutation kept, %s\n", moved ? "order changed" : "never moved");

    /* Each of the 24 orders of "abcd" turns up in 2,000 shuffles. */
    static const char *const orders[24] = {
        "abcd", "abdc", "acbd", "acdb", "adbc", "adcb", "bacd", "badc", "bcad", "bcda", "bdac", "bdca",
        "cabd", "cadb", "cbad", "cbda", "cdab", "cdba", "dabc", "dacb", "dbac", "dbca", "dcab", "dcba",
    };
    int seen[24] = {0}, kinds = 0;
    for (int i = 0; i < 2000; i++) {
        char s[] = "abcd";
        strfry(s);
        for (int k = 0; k < 24; k++)
            if (!strcmp(s, orders[k]) && !seen[k]++)
                kinds++;
    }
    printf("%d of 24 orders seen\n", kinds);
    char empty[] = "", one[] = "x";
    printf("[%s] [%s]\n", strfry(empty), strfry(one));
    return 0;
}
