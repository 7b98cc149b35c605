/* log over a fixed set of 4096 inputs in (2^-990, 2^990), log-uniform, 20 passes. */
#include <math.h>

static double in[4096];
volatile double sink;

int main(void)
{
    unsigned s = 12345;
    for (int i = 0; i < 4096; i++) {
        s = s * 1103515245u + 12345u;
        in[i] = exp2(-990.0 + 1980.0 * (double)((s >> 8) + 1) / 16777217.0);
    }
    double acc = 0;
    for (int pass = 0; pass < 20; pass++)
        for (int i = 0; i < 4096; i++)
            acc += log(in[i]);
    sink = acc;
    return 0;
}
