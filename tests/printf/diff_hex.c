/* %a and %A against the peer: normal numbers, zeros, infinities and NaNs
 * with random flags, widths and precisions (rounding included), in every
 * rounding mode.
 *
 * Deliberate difference, never generated here (see edge.c): subnormals
 * are printed normalised ("0x1p-1074"); the peer prints them with a
 * leading 0 digit and the minimum exponent ("0x0.0000000000001p-1022").
 */
// vela-test: diff
// vela-test: cflags=-fno-builtin
#include "float_cases.h"

static double gen_normal(void)
{
    double v;
    do
        v = gen_double();
    while ((to_bits(v) >> 52 & 0x7ff) == 0 && (to_bits(v) << 1) != 0);
    return v;
}

int main(void)
{
    static const char *const names[] = {"nearest", "toward zero", "upward", "downward"};
    char fmt[64];
    gen_start();
    for (int mode = 0; mode < 4; mode++) {
        set_round_mode(mode);
        for (long n = 0; n < 25000; n++) {
            int w = 0, p = 0, uw, up;
            char *f = gen_directive(fmt, "-+ #0", 1, &w, &p, &uw, &up);
            *f++ = gen_below(2) ? 'a' : 'A';
            *f = 0;
            double v = gen_normal();
            int r = RUN(float_buf, sizeof float_buf, fmt, uw, up, w, p, v);
            record(fmt, float_buf, r);
        }
        set_round_mode(0);
        group_end(names[mode]);
    }
    return 0;
}
