/* exp over a fixed set of 4096 inputs in [-700.0, 700.0), 20 passes. */
#include "math_bench.h"

MATH_BENCH_UNARY(double, exp, -700.0 + 1400.0 * (double)bench_next(&s) / 16777216.0)
