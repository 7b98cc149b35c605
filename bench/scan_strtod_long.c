/* strtod of long decimals (100 to 800 significant digits): 1000 calls over
 * 100 inputs. */
#include <stdlib.h>
#include "scan_common.h"

static char text[100][820];

int main(void)
{
    for (int i = 0; i < 100; i++)
        bench_decimal(text[i], 100 + (int)(bench_rand() % 701), (int)(bench_rand() % 20),
                      (int)(bench_rand() % 400) - 200);
    double sum = 0;
    for (int k = 0; k < 10; k++)
        for (int i = 0; i < 100; i++)
            sum += strtod(text[i], 0);
    return sum == 1.5;
}
