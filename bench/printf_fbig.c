/* snprintf of "%f" with large exponents: 1000 calls over doubles from
 * 1e20 to 1e300, which print up to 301 integer digits. */
#include <stdio.h>

static volatile double seed = 0.3819660112501051;

int main(void)
{
    char buf[512];
    double x = seed, p = 1e20;
    unsigned sum = 0;
    for (int i = 0; i < 1000; i++) {
        x = x * 3.9 * (1 - x);
        p = i % 28 ? p * 1e10 : 1e20;
        int n = snprintf(buf, sizeof buf, "%f", x * p);
        sum += (unsigned)n + (unsigned char)buf[2];
    }
    return sum == 1;
}
