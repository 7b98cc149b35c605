/* sin over a fixed set of 4096 inputs in [-1000.0, 1000.0), 20 passes. */
#include <math.h>

static double in[4096];
volatile double sink;

int main(void)
{
    unsigned s = 12345;
    for (int i = 0; i < 4096; i++) {
        s = s * 1103515245u + 12345u;
        in[i] = (double)(-1000.0 + (1000.0 - (-1000.0)) * (double)(s >> 8) / 16777216.0);
    }
    double acc = 0;
    for (int pass = 0; pass < 20; pass++)
        for (int i = 0; i < 4096; i++)
            acc += sin(in[i]);
    sink = acc;
    return 0;
}
