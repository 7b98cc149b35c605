/* expf over a fixed set of 4096 inputs in [-87.0, 88.0), 20 passes. */
#include "math_bench.h"

MATH_BENCH_UNARY(float, expf, -87.0 + 175.0 * (double)bench_next(&s) / 16777216.0)
