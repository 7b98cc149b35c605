/* strtod of short decimals (1 to 9 significant digits, small exponents):
 * 20000 calls over 500 inputs. */
#include <stdlib.h>
#include "scan_common.h"

static char text[500][24];

int main(void)
{
    for (int i = 0; i < 500; i++)
        bench_decimal(text[i], 1 + (int)(bench_rand() % 9), (int)(bench_rand() % 6),
                      (bench_rand() % 3) ? 0 : (int)(bench_rand() % 21) - 10);
    double sum = 0;
    for (int k = 0; k < 40; k++)
        for (int i = 0; i < 500; i++)
            sum += strtod(text[i], 0);
    return sum == 1.5;
}
