/* sqrt over a fixed set of 4096 inputs in [0.0, 1e300), 20 passes. */
#include <math.h>

static double in[4096];
volatile double sink;

int main(void)
{
    unsigned s = 12345;
    for (int i = 0; i < 4096; i++) {
        s = s * 1103515245u + 12345u;
        in[i] = (double)(0.0 + (1e300 - (0.0)) * (double)(s >> 8) / 16777216.0);
    }
    double acc = 0;
    for (int pass = 0; pass < 20; pass++)
        for (int i = 0; i < 4096; i++)
            acc += sqrt(in[i]);
    sink = acc;
    return 0;
}
