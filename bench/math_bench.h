/* Shared by the math_* benchmarks: main() for a function over a fixed set
 * of inputs, made by the same generator for both libraries, summed over a
 * number of passes into a volatile sink (so nothing is optimised away). */
#ifndef VELA_BENCH_MATH_H
#define VELA_BENCH_MATH_H

#include <math.h>

#define BENCH_INPUTS 4096
#define BENCH_PASSES 20

/* The next of a fixed sequence of 24-bit numbers (a linear congruential
 * generator's high bits); a fill expression scales it to its range. */
static inline unsigned bench_next(unsigned *s)
{
    *s = *s * 1103515245u + 12345u;
    return *s >> 8;
}

/* T f(T) over inputs FILL, an expression of type double in bench_next(&s). */
#define MATH_BENCH_UNARY(T, f, FILL)                           \
    static T in[BENCH_INPUTS];                                 \
    volatile T sink;                                           \
    int main(void)                                             \
    {                                                          \
        unsigned s = 12345;                                    \
        for (int i = 0; i < BENCH_INPUTS; i++)                 \
            in[i] = (T)(FILL);                                 \
        T acc = 0;                                             \
        for (int pass = 0; pass < BENCH_PASSES; pass++)        \
            for (int i = 0; i < BENCH_INPUTS; i++)             \
                acc += f(in[i]);                               \
        sink = acc;                                            \
        return 0;                                              \
    }

/* T f(T, T) over pairs (FILLX, FILLY), drawn in that order. */
#define MATH_BENCH_BINARY(T, f, FILLX, FILLY)                  \
    static T xs[BENCH_INPUTS], ys[BENCH_INPUTS];               \
    volatile T sink;                                           \
    int main(void)                                             \
    {                                                          \
        unsigned s = 12345;                                    \
        for (int i = 0; i < BENCH_INPUTS; i++) {               \
            xs[i] = (T)(FILLX);                                \
            ys[i] = (T)(FILLY);                                \
        }                                                      \
        T acc = 0;                                             \
        for (int pass = 0; pass < BENCH_PASSES; pass++)        \
            for (int i = 0; i < BENCH_INPUTS; i++)             \
                acc += f(xs[i], ys[i]);                        \
        sink = acc;                                            \
        return 0;                                              \
    }

#endif
