/* strtod of 17-significant-digit decimals with exponents over the whole
 * range (what printf("%.17g") writes): 20000 calls over 500 inputs. */
#include <stdlib.h>
#include "scan_common.h"

static char text[500][32];

int main(void)
{
    for (int i = 0; i < 500; i++)
        bench_decimal(text[i], 17, 1, (int)(bench_rand() % 600) - 300);
    double sum = 0;
    for (int k = 0; k < 40; k++)
        for (int i = 0; i < 500; i++)
            sum += strtod(text[i], 0);
    return sum == 1.5;
}
