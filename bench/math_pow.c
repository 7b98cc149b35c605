/* pow over a fixed set of 4096 (x, y) pairs, x in (0, 100), y in (-20, 20), 20 passes. */
#include "math_bench.h"

MATH_BENCH_BINARY(double, pow, 100.0 * (double)(bench_next(&s) + 1) / 16777217.0, -20.0 + 40.0 * (double)bench_next(&s) / 16777216.0)
