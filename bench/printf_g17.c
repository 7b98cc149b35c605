/* snprintf of "%.17g" (the shortest text that round-trips any double):
 * 5000 calls over doubles of ordinary magnitudes and a few extreme ones. */
#include <stdio.h>

static volatile double seed = 0.6180339887498949;

int main(void)
{
    char buf[64];
    double x = seed;
    unsigned sum = 0;
    static const double scale[] = {1e-5, 0.01, 1, 3.5, 100, 12345, 1e8, 1e15, 1e-300, 1e300};
    for (int i = 0; i < 5000; i++) {
        x = x * 3.9 * (1 - x); /* a deterministic chaotic sequence in (0, 1) */
        double v = x * scale[i % 10];
        int n = snprintf(buf, sizeof buf, "%.17g", i & 1 ? -v : v);
        sum += (unsigned)n + (unsigned char)buf[1];
    }
    return sum == 1;
}
