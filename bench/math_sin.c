/* sin over a fixed set of 4096 inputs in [-1000.0, 1000.0), 20 passes. */
#include "math_bench.h"

MATH_BENCH_UNARY(double, sin, -1000.0 + 2000.0 * (double)bench_next(&s) / 16777216.0)
