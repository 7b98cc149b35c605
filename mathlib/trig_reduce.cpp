// Argument reduction modulo pi/2.
//
// Up to 2^20 pi/2 the quotient n has at most 20 bits and pi/2 is taken in
// pieces of 33 bits (Cody and Waite), so that each n * piece is exact and
// x - n * piece cancels without error; a second and a third piece are
// brought in only when the first difference has cancelled so much that
// the tail of the first piece would matter.
//
// Beyond, x = M 2^E (M the 53-bit integer significand) is multiplied by
// the 192 bits of 2/pi that can affect x * 2/pi modulo 4 and its first
// 190 fraction bits: bits of 2/pi of weight 2^-i with i < E - 1 contribute
// multiples of 4 and are skipped (Payne and Hanek).  The product is formed
// exactly in 32-bit words.  190 fraction bits leave more than 120 after the
// worst cancellation a double can produce (about 61 leading zero or one
// bits), and the fraction is turned into y[0] + y[1] by a double-double
// product with pi/2.
#include "mathlib/trig.h"
#include "mathlib/trig_data.h"

namespace vela {
namespace {

// Bits s .. s + 31 of 2/pi (bit i has weight 2^-i; bits before the first
// are zero), as a 32-bit word with bit s at the top.
uint32_t two_over_pi_bits(int s)
{
    // The digits covering bits s .. s + 31: digit j holds bits 24j + 1 ..
    // 24j + 24, and s - 24j is in 1 .. 24, so bits 24j + 1 .. 24j + 64 of
    // digits j, j + 1 and the top of j + 2 suffice.
    int j = (s - 1) >= 0 ? (s - 1) / 24 : -1 - (-s) / 24;
    auto digit = [](int d) -> uint64_t { return d >= 0 && d < 66 ? two_over_pi[d] : 0; };
    uint64_t acc = digit(j) << 40 | digit(j + 1) << 16 | digit(j + 2) >> 8;
    int pos = 64 - (s - 24 * j);  // position of bit s (bit 24j + 1 at 63)
    return uint32_t(acc >> (pos - 31));
}

} // namespace

int rem_pio2_large(double x, double y[2])
{
    uint64_t u = asuint64(x);
    int e = int(u >> 52 & 0x7ff) - 1075;  // x = M 2^e
    uint64_t m = (u & 0x000fffffffffffffull) | 0x0010000000000000ull;
    uint32_t mh = uint32_t(m >> 32), ml = uint32_t(m);
    // w[0..5]: bits e - 1 .. e + 190 of 2/pi, most significant first.
    uint32_t w[6];
    for (int k = 0; k < 6; k++)
        w[k] = two_over_pi_bits(e - 1 + 32 * k);
    // p = m * w, 8 words, most significant first; the binary point lies
    // 190 bits above the bottom: p[0] holds bits 224..255, so n mod 4 is
    // bits 190..191 (in p[2]) and the fraction starts at bit 189.
    uint32_t p[8] = {};
    for (int k = 5; k >= 0; k--) {
        uint64_t lo = uint64_t(ml) * w[k];
        uint64_t hi = uint64_t(mh) * w[k];
        // lo lands in words k + 2 and k + 1, hi in k + 1 and k.
        uint64_t c = uint64_t(p[k + 2]) + uint32_t(lo);
        p[k + 2] = uint32_t(c);
        c = (c >> 32) + p[k + 1] + (lo >> 32) + uint32_t(hi);
        p[k + 1] = uint32_t(c);
        c = (c >> 32) + p[k] + (hi >> 32);
        p[k] = uint32_t(c);
        for (int i = k - 1; i >= 0 && (c >> 32); i--) {
            c = uint64_t(p[i]) + (c >> 32);
            p[i] = uint32_t(c);
        }
    }
    // Bit 190 is bit 30 of p[2] (p[2] holds bits 160..191).
    int n = int(p[2] >> 30 & 3);
    // The fraction as 160 bits f[0..4] (bit 189 at the top of f[0]).
    uint32_t f[5];
    for (int k = 0; k < 5; k++)
        f[k] = p[2 + k] << 2 | p[3 + k] >> 30;
    bool neg = f[0] >> 31;  // fraction >= 1/2: take fraction - 1
    if (neg) {
        n = (n + 1) & 3;
        // Negate the 160-bit fraction (two's complement).
        uint64_t c = 1;
        for (int k = 4; k >= 0; k--) {
            c += uint32_t(~f[k]);
            f[k] = uint32_t(c);
            c >>= 32;
        }
    }
    // Normalise: skip whole zero words, then shift the rest.
    int shift = 0;
    int k0 = 0;
    while (k0 < 4 && f[k0] == 0)
        k0++, shift += 32;
    int lz = f[k0] ? __builtin_clz(f[k0]) : 32;
    shift += lz;
    uint32_t g[4] = {};
    for (int k = 0; k < 4; k++) {
        uint32_t a = k0 + k < 5 ? f[k0 + k] : 0;
        uint32_t b = k0 + k + 1 < 5 ? f[k0 + k + 1] : 0;
        g[k] = lz ? (a << lz | b >> (32 - lz)) : a;
    }
    // |fraction| = 0.g * 2^-shift; hi from the top 53 bits, lo from the next.
    double scale = scalbn(1.0, -shift - 32);
    double a0 = double(g[0]) * scale;
    double a1 = double(g[1]) * (scale * 0x1p-32);
    double a2 = double(g[2]) * (scale * 0x1p-64);
    double a3 = double(g[3]) * (scale * 0x1p-96);
    double hi = a0 + a1;
    double lo = (a0 - hi + a1) + (a2 + a3);
    // y = (hi + lo) pi/2 in double-double.
    double yh = hi * pio2_hi;
    double yl = __builtin_fma(hi, pio2_hi, -yh) + (hi * pio2_lo + lo * pio2_hi);
    double r0 = yh + yl;
    double r1 = yl - (r0 - yh);
    if (neg)
        r0 = -r0, r1 = -r1;
    if (u >> 63) {
        y[0] = -r0, y[1] = -r1;
        return -n;
    }
    y[0] = r0, y[1] = r1;
    return n;
}

int rem_pio2(double x, double y[2])
{
    uint32_t ix = high_word(x) & 0x7fffffff;
    if (VELA_UNLIKELY(ix >= 0x7ff00000)) {
        y[0] = y[1] = x - x;
        return 0;
    }
    if (VELA_UNLIKELY(ix >= 0x413921fb))  // |x| >= 2^20 pi/2
        return rem_pio2_large(x, y);
    double fn = nearest_quadrant(x * inv_pio2);
    int n = int(fn);
    double r = x - fn * pio2_1;  // exact
    double w = fn * pio2_1t;
    double y0 = r - w;
    // When x is close to a multiple of pi/2, r - w cancels: if more than 16
    // bits went, use the second piece; if more than 49, the third.
    int ex = int(ix >> 20);
    if (ex - int(high_word(y0) >> 20 & 0x7ff) > 16) {
        double t0 = r;
        w = fn * pio2_2;
        r = t0 - w;
        w = fn * pio2_2t - ((t0 - r) - w);
        y0 = r - w;
        if (ex - int(high_word(y0) >> 20 & 0x7ff) > 49) {
            t0 = r;
            w = fn * pio2_3;
            r = t0 - w;
            w = fn * pio2_3t - ((t0 - r) - w);
            y0 = r - w;
        }
    }
    y[0] = y0;
    y[1] = (r - y0) - w;
    return n;
}

} // namespace vela
