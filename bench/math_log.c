/* log over a fixed set of 4096 inputs in (2^-990, 2^990), log-uniform, 20 passes. */
#include "math_bench.h"

MATH_BENCH_UNARY(double, log, exp2(-990.0 + 1980.0 * (double)(bench_next(&s) + 1) / 16777217.0))
