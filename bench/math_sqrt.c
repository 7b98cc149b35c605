/* sqrt over a fixed set of 4096 inputs in [0.0, 1e300), 20 passes. */
#include "math_bench.h"

MATH_BENCH_UNARY(double, sqrt, 0.0 + 1e300 * (double)bench_next(&s) / 16777216.0)
