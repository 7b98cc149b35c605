/* Shared by the scan_* benchmarks: a fixed generator of number texts, so
 * that both libraries convert exactly the same inputs. */
#ifndef SCAN_COMMON_H
#define SCAN_COMMON_H

static unsigned bench_state = 12345;
static unsigned bench_rand(void)
{
    bench_state = bench_state * 1103515245u + 12345u;
    return bench_state >> 8;
}

/* nd significant digits with a point after the first ip of them, then an
 * exponent when ex is non-zero. */
static char *bench_decimal(char *p, int nd, int ip, int ex)
{
    if (bench_rand() & 1)
        *p++ = '-';
    for (int i = 0; i < nd; i++) {
        if (i == ip)
            *p++ = '.';
        *p++ = (char)('0' + (i ? bench_rand() % 10 : 1 + bench_rand() % 9));
    }
    if (ex) {
        *p++ = 'e';
        if (ex < 0) {
            *p++ = '-';
            ex = -ex;
        }
        char d[8];
        int n = 0;
        do d[n++] = (char)('0' + ex % 10); while (ex /= 10);
        while (n) *p++ = d[--n];
    }
    *p++ = 0;
    return p;
}

#endif
