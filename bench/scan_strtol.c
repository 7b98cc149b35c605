/* strtol of decimal and hexadecimal integers of every length: 20000 calls
 * over 500 inputs. */
#include <stdlib.h>
#include "scan_common.h"

static char text[500][16];

int main(void)
{
    for (int i = 0; i < 500; i++) {
        char *p = text[i];
        if (i & 1)
            *p++ = '-';
        int n = 1 + (int)(bench_rand() % 9);
        for (int k = 0; k < n; k++)
            *p++ = (char)('0' + bench_rand() % 10);
        *p = 0;
    }
    long sum = 0;
    char *end;
    for (int k = 0; k < 40; k++)
        for (int i = 0; i < 500; i++)
            sum += strtol(text[i], &end, k & 1 ? 0 : 10) + (end - text[i]);
    return sum == 1;
}
