/* sscanf of a mixed line (an integer, a word, a float, a hex number and a
 * bracketed set): 5000 calls over 100 lines. */
#include <stdio.h>
#include "scan_common.h"

static char line[100][96];

int main(void)
{
    for (int i = 0; i < 100; i++) {
        char *p = line[i];
        /* bench_decimal returns the position after its terminating zero, so - 1 steps back onto
           that zero and the space replaces it. With at most 8 digits, ip 9 is never reached and no
           point is written. */
        p = bench_decimal(p, 1 + (int)(bench_rand() % 8), 9, 0) - 1;
        *p++ = ' ';
        for (int k = 3 + (int)(bench_rand() % 8); k; k--)
            *p++ = (char)('a' + bench_rand() % 26);
        *p++ = ' ';
        /* No point is written when the digit count does not exceed ip: 3 digits with ip 4 give %lf
           a plain integer. */
        p = bench_decimal(p, 1 + (int)(bench_rand() % 12), 1 + (int)(bench_rand() % 4), 0) - 1;
        *p++ = ' ';
        *p++ = '0';
        *p++ = 'x';
        for (int k = 1 + (int)(bench_rand() % 7); k; k--)
            *p++ = "0123456789abcdef"[bench_rand() % 16];
        *p++ = ' ';
        for (int k = 2 + (int)(bench_rand() % 6); k; k--)
            *p++ = (char)('a' + bench_rand() % 6);
        *p = 0;
    }
    int n, sum = 0;
    unsigned x;
    double d;
    char w[16], set[16];
    for (int k = 0; k < 50; k++)
        for (int i = 0; i < 100; i++)
            sum += sscanf(line[i], "%d %15s %lf %x %15[a-f]", &n, w, &d, &x, set) + n + (int)x + w[0] + set[0];
    return sum == 1;
}
