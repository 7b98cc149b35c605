/* logf over a fixed set of 4096 inputs in (2^-99, 2^99), log-uniform, 20 passes. */
#include "math_bench.h"

MATH_BENCH_UNARY(float, logf, exp2(-99.0 + 198.0 * (double)(bench_next(&s) + 1) / 16777217.0))
