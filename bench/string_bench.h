/* Shared by the string benchmarks. */
#ifndef VELA_BENCH_STRING_H
#define VELA_BENCH_STRING_H

/* A decimal argument (the benchmarks must not depend on the library's own
 * number parsing). */
static long number(const char *s)
{
    long v = 0;
    while (*s >= '0' && *s <= '9')
        v = v * 10 + (*s++ - '0');
    return v;
}

#endif
