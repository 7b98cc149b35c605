/* a64l and l64a against the peer: a table of edge values and a stream of
 * pseudo-random ones (encode, decode, round trip), and strings that stop
 * early at a character outside the alphabet or after six digits.
 * vela-test: diff
 * vela-test: cflags=-fno-builtin */
#include "../lib/check.h"
#include <stdio.h>
#include <stdlib.h>

int main(void)
{
    static const long values[] = {0, 1, 63, 64, 65, 4095, 4096, 0x7fffffffL, -1L, (long)0x80000000UL,
                                  123456789, -123456789};
    for (size_t i = 0; i < sizeof values / sizeof values[0]; i++) {
        CASE_AT(i);
        const char *s = l64a(values[i]);
        printf("l64a(%ld) = \"%s\" -> %ld\n", values[i], s, a64l(s));
        CHECK_INT(a64l(s), values[i]);
    }
    check_case = -1;
    CHECK_STR(l64a(64), "./");
    CHECK_INT(a64l("./"), 64);
    static const char *strings[] = {"", ".", "/", "z", "zzzzzz", "zzzzzzz", "ab!cd", "9Zz.", "1234567", "-x"};
    for (size_t i = 0; i < sizeof strings / sizeof strings[0]; i++)
        printf("a64l(\"%s\") = %ld\n", strings[i], a64l(strings[i]));
    unsigned x = 12345;
    for (int i = 0; i < 2000; i++) {
        x = x * 1103515245u + 12345u;
        long v = (long)(int)x;
        const char *s = l64a(v);
        CHECK_INT(a64l(s), v);
        if (i % 100 == 0)
            printf("%ld %s\n", v, s);
    }
    return check_done();
}
