// The float scanner, over either character source (scan_cursor.h).
// The arithmetic it shares between both instances is in
// scan_float_support.cpp.
#pragma once

#include "streams/input/scan_integer_impl.h"
#include "streams/input/pow5_table.h"

namespace vela __attribute__((visibility("hidden"))) {
namespace float_scanner {

inline constexpr int kMantDig = 53;        // double (and long double on this target)
inline constexpr int kMaxExp = 1024;       // 2^1024 overflows a double
inline constexpr int kFloatMaxExp = 128;

inline constexpr unsigned kBase = 1000000000;  // 10^9, one limb
inline constexpr int kLimbDigits = 9;
inline constexpr int kRingSize = 128;          // the big number is a ring of limbs
inline constexpr int kRingMask = kRingSize - 1;
inline constexpr int kMaxLimbs = kRingSize - 3; // limbs of input stored; a few spare for carries
// 2^53 = 9007199254740992 split as two limbs of an 18-digit integer part:
// the scaled number must stay at or below 9007199 254740991.
inline constexpr unsigned kTop0 = 9007199;
inline constexpr unsigned kTop1 = 254740991;

inline constexpr unsigned kPow10[] = {10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};

// Exact powers of ten as doubles (10^22 is the largest one that is exact).
inline constexpr double kExactPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                         1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                         1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
inline constexpr float kExactPow10f[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f, 1e8f, 1e9f, 1e10f};

// Hex digits after the first 8 (which fill a 32-bit word) that are kept
// exactly, as fractions in a double: 13 digits are 52 bits, so that even
// with a leading digit of 1 (29 significant bits in the word) more than
// 53 + 2 bits are exact before the sticky digit.
inline constexpr int kHexTailDigits = 13;

struct Format {
    int bits;  // significand bits
    int emin;  // exponent of the smallest subnormal's lowest bit
};

// v / 10^9 and v % 10^9 for v < 2^59 without a library division:
// v / 10^9 = (v >> 9) / 5^9, and for u = v >> 9 < 2^50 that quotient is the
// top of u * ceil(2^72 / 5^9) (the rounding error, u * 1270679 / 2^72 / 5^9,
// stays below 1 / 5^9).
inline constexpr uint64_t kInv5Pow9 = 2417851639229259ULL;  // ceil(2^72 / 5^9)

inline unsigned div_base(uint64_t v, unsigned &rem)
{
    uint64_t u = v >> 9;
    uint32_t u0 = (uint32_t)u, u1 = (uint32_t)(u >> 32);
    uint32_t m0 = (uint32_t)kInv5Pow9, m1 = (uint32_t)(kInv5Pow9 >> 32);
    uint64_t p0 = (uint64_t)u0 * m0;
    uint64_t mid = (uint64_t)u1 * m0 + (uint64_t)u0 * m1 + (p0 >> 32);
    uint64_t high = (uint64_t)u1 * m1 + (mid >> 32);
    unsigned q = (unsigned)(high >> 8);
    rem = (unsigned)(v - (uint64_t)q * kBase);
    return q;
}

inline double pow2(int e) { return bit_cast<double>((unsigned long long)(e + 1023) << 52); }

inline bool rounding_to_nearest()
{
    double fpscr;
    __asm__ volatile("mffs %0" : "=f"(fpscr));
    return (bit_cast<uint64_t>(fpscr) & 3) == 0;  // the RN field
}

// w * 10^q rounded to the nearest double when that is decided (false
// otherwise, and for subnormal or overflowing results).
bool nearest_double(uint64_t w, int q, int sign, double &out);
// y * 2^e, rounding at most once.
double scale(double y, long long e);
// The overflow and underflow results in the current rounding mode.
double overflowed(int sign);
double underflowed(int sign);

template <class Cursor> double decimal(Cursor &in, int c, Format fm, int sign, int pok)
{
    unsigned x[kRingSize];
    long long lrp = 0;  // digits before the radix point
    long long dc = 0;   // significant digits seen
    bool gotdig = false, gotrad = false;
    int k = 0, j = 0;   // current limb, digits in it

    for (; c == '0'; c = in.get())
        gotdig = true;
    if (c == '.') {
        gotrad = true;
        for (c = in.get(); c == '0'; c = in.get()) {
            gotdig = true;
            lrp--;
        }
    }
    x[0] = 0;
    for (; (unsigned)c - '0' < 10 || c == '.'; c = in.get()) {
        if (c == '.') {
            if (gotrad)
                break;
            gotrad = true;
            lrp = dc;
            continue;
        }
        gotdig = true;
        if (k < kMaxLimbs) {
            dc++;
            x[k] = j ? x[k] * 10 + (unsigned)(c - '0') : (unsigned)(c - '0');
            if (++j == kLimbDigits) {
                k++;
                j = 0;
            }
        } else {
            dc++;
            if (c != '0')
                x[kMaxLimbs - 1] |= 1;
        }
    }
    if (!gotrad)
        lrp = dc;

    if (gotdig && (c | 32) == 'e') {
        long long e10 = exponent_scan(in, pok);
        if (e10 == kNoExponent) {
            if (!pok) {
                in.consume_nothing();
                return 0;
            }
            in.unget();
            e10 = 0;
        }
        lrp += e10;
    } else {
        in.unget();
    }
    if (!gotdig) {
        set_errno(EINVAL);
        in.consume_nothing();
        return 0;
    }

    if (!x[0])
        return sign * 0.0;

    // Fast path: at most 15 significant digits and a power of ten that is
    // exact, so that one multiplication or division rounds correctly.  For
    // float the arithmetic is done in float, again with one rounding.
    long long e10 = lrp - dc;
    if (dc <= 15 && e10 >= -22 && e10 <= 22) {
        unsigned long long w = x[0];
        if (k == 1)
            w = j ? w * kPow10[j - 1] + x[1] : w;
        if (fm.bits == kMantDig) {
            double v = (double)(long long)w * sign;
            return e10 >= 0 ? v * kExactPow10[e10] : v / kExactPow10[-e10];
        }
        if (w < (1u << 24) && e10 >= -10 && e10 <= 10) {
            float v = (float)(int)w * (float)sign;
            return e10 >= 0 ? v * kExactPow10f[e10] : v / kExactPow10f[-e10];
        }
    }

    // Up to 19 digits fit in 64 bits: in the default rounding mode one
    // 128-bit product with a power of five nearly always decides.
    if (dc <= 19 && fm.bits == kMantDig && e10 >= kPow5Min && e10 <= kPow5Max && rounding_to_nearest()) {
        uint64_t w = 0;
        for (int i = 0; i < k; i++)
            w = w * kBase + x[i];
        if (j)
            w = w * kPow10[j - 1] + x[k];
        double r;
        if (nearest_double(w, (int)e10, sign, r))
            return r;
    } else if (dc > 19 && fm.bits == kMantDig && rounding_to_nearest()) {
        // More digits: the value lies in [w, w + 1) * 10^q for w its first
        // 19 digits; when both ends round to the same double, so does the
        // value (rounding is monotonic).
        unsigned first = k > 2 ? x[2] / kPow10[7] : x[2] / kPow10[j - 2];
        uint64_t w = ((uint64_t)x[0] * kBase + x[1]) * 10 + first;
        long long q = lrp - 19;
        double lo, hi;
        if (q >= kPow5Min && q <= kPow5Max && nearest_double(w, (int)q, sign, lo) &&
            nearest_double(w + 1, (int)q, sign, hi) && bit_cast<uint64_t>(lo) == bit_cast<uint64_t>(hi))
            return lo;
    }

    if (lrp > -fm.emin / 2) {
        set_errno(ERANGE);
        return overflowed(sign);
    }
    if (lrp < fm.emin - 2 * kMantDig) {
        set_errno(ERANGE);
        return underflowed(sign);
    }

    // Pad the last limb to 9 digits.
    if (j) {
        for (; j < kLimbDigits; j++)
            x[k] *= 10;
        k++;
        j = 0;
    }

    int a = 0, z = k;
    long long e2 = 0;
    long long rp = lrp;
    int bits = fm.bits;

    // Drop trailing zero limbs.
    while (!x[z - 1])
        z--;

    // Move the radix point to a limb boundary: divide by 10^(9 - rp mod 9).
    if (rp % kLimbDigits) {
        int rpm9 = rp >= 0 ? (int)(rp % kLimbDigits) : (int)(rp % kLimbDigits) + kLimbDigits;
        unsigned p10 = kPow10[8 - rpm9];
        unsigned carry = 0;
        for (int i = a; i != z; i = (i + 1) & kRingMask) {
            unsigned tmp = x[i] % p10;
            x[i] = x[i] / p10 + carry;
            carry = kBase / p10 * tmp;
            if (i == a && !x[i]) {
                a = (a + 1) & kRingMask;
                rp -= kLimbDigits;
            }
        }
        if (carry)
            x[z++] = carry;
        rp += kLimbDigits - rpm9;
    }

    // Scale up by 2^29 until the integer part has 18 digits and reaches
    // the top limit's first limb.
    while (rp < 2 * kLimbDigits || (rp == 2 * kLimbDigits && x[a] < kTop0)) {
        unsigned carry = 0;
        e2 -= 29;
        for (int i = (z - 1) & kRingMask;; i = (i - 1) & kRingMask) {
            unsigned long long tmp = ((unsigned long long)x[i] << 29) + carry;
            if (tmp >= kBase) {
                carry = div_base(tmp, x[i]);
            } else {
                carry = 0;
                x[i] = (unsigned)tmp;
            }
            if (i == ((z - 1) & kRingMask) && i != a && !x[i])
                z = i;
            if (i == a)
                break;
        }
        if (carry) {
            rp += kLimbDigits;
            a = (a - 1) & kRingMask;
            if (a == z) {
                z = (z - 1) & kRingMask;
                x[(z - 1) & kRingMask] |= x[z];
            }
            x[a] = carry;
        }
    }

    // Scale down until the integer part is at most 2^53 - 1.
    for (;;) {
        if (rp == 2 * kLimbDigits) {
            unsigned second = ((a + 1) & kRingMask) == z ? 0 : x[(a + 1) & kRingMask];
            if (x[a] < kTop0 || (x[a] == kTop0 && second <= kTop1))
                break;
        }
        int sh = rp > 3 * kLimbDigits ? 9 : 1;
        unsigned carry = 0;
        e2 += sh;
        for (int i = a; i != z; i = (i + 1) & kRingMask) {
            unsigned tmp = x[i] & ((1u << sh) - 1);
            x[i] = (x[i] >> sh) + carry;
            carry = (kBase >> sh) * tmp;
            if (i == a && !x[i]) {
                a = (a + 1) & kRingMask;
                rp -= kLimbDigits;
            }
        }
        if (carry) {
            if (((z + 1) & kRingMask) != a) {
                x[z] = carry;
                z = (z + 1) & kRingMask;
            } else {
                x[(z - 1) & kRingMask] |= 1;
            }
        }
    }

    // The 53-bit integer part.
    unsigned long long top = x[a];
    int next = (a + 1) & kRingMask;
    top *= kBase;
    if (next != z) {
        top += x[next];
        next = (next + 1) & kRingMask;
    }

    bool denormal = false, inexact;
    if (bits > kMantDig + e2 - fm.emin) {
        long long b = kMantDig + e2 - fm.emin;
        bits = b < 0 ? 0 : (int)b;
        denormal = true;
    }

    // What lies below the integer part, in quarters of a unit: 1 for
    // (0, 1/2), 2 for exactly 1/2, 3 for (1/2, 1).  Exact enough for one
    // rounding in any mode.
    unsigned quarters = 0;
    if (next != z) {
        unsigned t = x[next];
        bool more = ((next + 1) & kRingMask) != z;
        if (t < kBase / 2)
            quarters = (t || more) ? 1 : 0;
        else if (t > kBase / 2)
            quarters = 3;
        else
            quarters = more ? 3 : 2;
    }

    double y, frac, bias = 0;
    if (bits < kMantDig) {
        // Keep the wanted bits in y and move the rest to frac; the bias
        // puts the wanted bits' last place at the units of the addition
        // below, which then rounds in the current mode.  With two or more
        // bits dropped, the tail only needs to show that it is there:
        // setting the lowest dropped bit does that without moving frac
        // across the half-way point (which adding a quarter might do, when
        // frac is too wide to hold it and rounds).
        int drop = kMantDig - bits;
        unsigned long long low = top & ((1ULL << drop) - 1);
        bias = sign * pow2(2 * kMantDig - bits - 1);
        y = sign * (double)(long long)(top - low) + bias;
        if (drop >= 2)
            frac = sign * (double)(long long)(quarters ? low | 1 : low);
        else
            frac = sign * ((double)(long long)low + 0.25 * quarters);
        inexact = low || quarters;
    } else {
        y = sign * (double)(long long)top;
        frac = sign * 0.25 * quarters;
        inexact = quarters;
    }

    y += frac;
    y -= bias;
    // An exact zero sum is -0 when rounding downward.
    if (!y)
        y = sign * 0.0;

    if (__builtin_fabs(y) >= 0x1p53) {
        y *= 0.5;
        e2++;
    }
    // Overflow, or underflow: a result that is inexact and tiny (below the
    // smallest normal number before rounding, as this processor detects
    // it).
    int emax = fm.bits == kMantDig ? kMaxExp : kFloatMaxExp;
    if (e2 + kMantDig > emax || (denormal && inexact))
        set_errno(ERANGE);
    return scale(y, e2);
}

template <class Cursor> double hexadecimal(Cursor &in, Format fm, int sign, int pok)
{
    unsigned x = 0;
    double y = 0, scl = 1, bias = 0;
    bool gottail = false, gotrad = false, gotdig = false;
    long long rp = 0, dc = 0, e2 = 0;
    int bits = fm.bits;

    int c = in.get();
    for (; c == '0'; c = in.get())
        gotdig = true;
    if (c == '.') {
        gotrad = true;
        c = in.get();
        for (rp = 0; c == '0'; c = in.get(), rp--)
            gotdig = true;
    }
    for (; (unsigned)c - '0' < 10 || (unsigned)(c | 32) - 'a' < 6 || c == '.'; c = in.get()) {
        if (c == '.') {
            if (gotrad)
                break;
            rp = dc;
            gotrad = true;
            continue;
        }
        gotdig = true;
        int d = c > '9' ? (c | 32) + 10 - 'a' : c - '0';
        if (dc < 8) {
            x = x * 16 + (unsigned)d;
        } else if (dc < 8 + kHexTailDigits) {
            y += d * (scl /= 16);
        } else if (d && !gottail) {
            y += 0.5 * scl;
            gottail = true;
        }
        dc++;
    }
    if (!gotdig) {
        in.unget();
        if (pok) {
            in.unget();
            if (gotrad)
                in.unget();
        } else {
            in.consume_nothing();
        }
        return sign * 0.0;
    }
    if (!gotrad)
        rp = dc;
    while (dc < 8) {
        x *= 16;
        dc++;
    }
    if ((c | 32) == 'p') {
        e2 = exponent_scan(in, pok);
        if (e2 == kNoExponent) {
            if (!pok) {
                in.consume_nothing();
                return 0;
            }
            in.unget();
            e2 = 0;
        }
    } else {
        in.unget();
    }
    e2 += 4 * rp - 32;

    if (!x)
        return sign * 0.0;
    if (e2 > -fm.emin) {
        set_errno(ERANGE);
        return overflowed(sign);
    }
    if (e2 < fm.emin - 2 * kMantDig) {
        set_errno(ERANGE);
        return underflowed(sign);
    }

    while (x < 0x80000000u) {
        if (y >= 0.5) {
            x += x + 1;
            y += y - 1;
        } else {
            x += x;
            y += y;
        }
        e2--;
    }

    bool denormal = false;
    if (bits > 32 + e2 - fm.emin) {
        long long b = 32 + e2 - fm.emin;
        bits = b < 0 ? 0 : (int)b;
        denormal = true;
    }
    bool inexact;
    if (bits < 32) {
        unsigned mask = bits ? (1u << (32 - bits)) - 1 : ~0u;
        inexact = (x & mask) || y != 0;
    } else {
        double t = y * pow2(bits - 32);
        inexact = t != (double)(long long)t;
    }
    if (bits < kMantDig)
        bias = sign * pow2(32 + kMantDig - bits - 1);
    if (bits < 32) {
        // x itself is rounded: the tail in y only needs to show that it is
        // there, and half a unit of x does that exactly (x's dropped bits
        // are an integer, so this moves nothing across the half-way point).
        double v = (double)x + (y != 0 ? 0.5 : 0);
        y = (bias + sign * v) - bias;
    } else {
        y = (bias + sign * (double)x) + sign * y;
        y -= bias;
    }
    if (!y)
        y = sign * 0.0;

    // y is now in [2^31, 2^32]: the result overflows when its top bit
    // reaches 2^emax.
    int top_bit = __builtin_fabs(y) >= 0x1p32 ? 32 : 31;
    int emax = fm.bits == kMantDig ? kMaxExp : kFloatMaxExp;
    if (!y || top_bit + e2 >= emax || (denormal && inexact))
        set_errno(ERANGE);
    return scale(y, e2);
}


template <class Cursor> double float_scan(Cursor &in, int format, int pok)
{
    Format fm;
    switch (format) {
    case kFloatFormat:
        fm = {24, -149};
        break;
    case kDoubleFormat:
    case kLongDoubleFormat:
        fm = {kMantDig, -1074};
        break;
    default:
        return 0;
    }

    int c;
    while (scan_space(c = in.get()))
        ;
    int sign = 1;
    if (c == '+' || c == '-') {
        sign -= 2 * (c == '-');
        c = in.get();
    }

    size_t i;
    for (i = 0; i < 8 && (c | 32) == "infinity"[i]; i++)
        if (i < 7)
            c = in.get();
    if (i == 3 || i == 8 || (i > 3 && pok)) {
        if (i != 8) {
            in.unget();
            if (pok)
                for (; i > 3; i--)
                    in.unget();
        }
        return sign * __builtin_inf();
    }
    if (!i)
        for (i = 0; i < 3 && (c | 32) == "nan"[i]; i++)
            if (i < 2)
                c = in.get();
    if (i == 3) {
        // The sign of "-nan" is kept, as printf shows it.
        double nan = sign < 0 ? -__builtin_nan("") : __builtin_nan("");
        if (in.get() != '(') {
            in.unget();
            return nan;
        }
        for (i = 1;; i++) {
            c = in.get();
            if ((unsigned)c - '0' < 10 || (unsigned)c - 'A' < 26 || (unsigned)c - 'a' < 26 || c == '_')
                continue;
            if (c == ')')
                return nan;
            in.unget();
            if (!pok) {
                set_errno(EINVAL);
                in.consume_nothing();
                return 0;
            }
            while (i--)
                in.unget();
            return nan;
        }
    }
    if (i) {
        in.unget();
        set_errno(EINVAL);
        in.consume_nothing();
        return 0;
    }

    if (c == '0') {
        c = in.get();
        if ((c | 32) == 'x')
            return hexadecimal(in, fm, sign, pok);
        in.unget();
        c = '0';
    }
    return decimal(in, c, fm, sign, pok);
}

} // namespace float_scanner
} // namespace vela
