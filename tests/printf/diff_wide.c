/* The wide engine against the peer: swprintf over generated integer,
 * floating-point and string directives (ASCII text, so no multibyte
 * conversion is involved), and its size rule.
 */
// vela-test: diff
// vela-test: cflags=-fno-builtin
#include "float_cases.h"
#include <stddef.h>
#include <wchar.h>

// Only the branch that runs evaluates v, and the argument list must match the stars in fmt
// exactly. A macro also lets v keep its own type (int, double or pointer) on its way into the
// variadic call.
#define WRUN(buf, n, fmt, uw, up, w, p, v)                                                  \
    ((uw) && (up) ? swprintf(buf, n, fmt, w, p, v)                                          \
     : (uw)       ? swprintf(buf, n, fmt, w, v)                                             \
     : (up)       ? swprintf(buf, n, fmt, p, v)                                             \
                  : swprintf(buf, n, fmt, v))

static wchar_t wfmt[64], wbuf[600];
static char narrow[600];

// Fills the shared wfmt without a bounds check. This holds because the source is main's fmt, which
// has the same 64 elements.
static void widen(const char *s)
{
    size_t i = 0;
    for (; s[i]; i++)
        wfmt[i] = (unsigned char)s[i];
    wfmt[i] = 0;
}

// After a failure the contents of wbuf are ignored and an empty string is recorded, so only the
// return value counts.
static void record_wide(const char *fmt, int r)
{
    size_t i = 0;
    if (r >= 0)
        for (; wbuf[i] && i < sizeof narrow - 1; i++)
            narrow[i] = wbuf[i] < 128 ? (char)wbuf[i] : '?';
    narrow[i] = 0;
    record(fmt, narrow, r);
}

int main(void)
{
    char fmt[64];
    gen_start();
    for (long n = 0; n < 40000; n++) {
        int w = 0, p = 0, uw, up, r;
        char *f = gen_directive(fmt, "-+ #0", 1, &w, &p, &uw, &up);
        char conv = "dxXouceEfgGas"[gen_below(13)];
        *f++ = conv;
        *f = 0;
        widen(fmt);
        // The size counts wide characters, not bytes. About one case in ten gets 1 to 8 elements;
        // size 4 has room for three characters and the terminator.
        size_t size = gen_below(10) ? sizeof wbuf / sizeof wbuf[0] : 1 + gen_below(8);
        switch (conv) {
        case 'c':
            r = WRUN(wbuf, size, wfmt, uw, up, w, p, 'A' + (int)gen_below(26));
            break;
        case 's':
            r = WRUN(wbuf, size, wfmt, uw, up, w, p, gen_below(2) ? "text" : "a longer string");
            break;
        case 'e': case 'E': case 'f': case 'g': case 'G': case 'a': {
            double v = gen_double();
            if (conv == 'a' && (to_bits(v) >> 52 & 0x7ff) == 0)
                v = 1.5; /* subnormals differ deliberately, see diff_hex.c */
            // Exponent fields above 1223 (magnitudes from 2^201, infinities and NaNs) are
            // replaced, so %f needs at most 61 integer digits and fits wbuf.
            if (conv == 'f' && (to_bits(v) >> 52 & 0x7ff) > 1023 + 200)
                v = 2.5;
            if (alt_g_carries(fmt, up ? p : -1, v))
                v = 3.0;
            r = WRUN(wbuf, size, wfmt, uw, up, w, p, v);
            break;
        }
        default:
            r = WRUN(wbuf, size, wfmt, uw, up, w, p, (unsigned)gen_next());
            break;
        }
        record_wide(fmt, r);
    }
    group_end("swprintf");
    return 0;
}
