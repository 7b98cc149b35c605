/* pow over a fixed set of 4096 (x, y) pairs, x in (0, 100), y in (-20, 20), 20 passes. */
#include <math.h>

static double xs[4096], ys[4096];
volatile double sink;

int main(void)
{
    unsigned s = 12345;
    for (int i = 0; i < 4096; i++) {
        s = s * 1103515245u + 12345u;
        xs[i] = 100.0 * (double)((s >> 8) + 1) / 16777217.0;
        s = s * 1103515245u + 12345u;
        ys[i] = -20.0 + 40.0 * (double)(s >> 8) / 16777216.0;
    }
    double acc = 0;
    for (int pass = 0; pass < 20; pass++)
        for (int i = 0; i < 4096; i++)
            acc += pow(xs[i], ys[i]);
    sink = acc;
    return 0;
}
