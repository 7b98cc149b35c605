// Exact decimal expansion of a double, for %e, %f and %g.
//
// A finite double is M * 2^E with integer M < 2^53.  Its decimal expansion
// is finite (at most 767 significant digits, 1074 places after the point
// for the smallest subnormal), so it is computed exactly as a big number in
// base 10^9 and rounded once, in decimal, in the current rounding mode.
// No decimal digit printed depends on floating-point arithmetic.
#pragma once

#include "runtime/base.h"

namespace vela __attribute__((visibility("hidden"))) {

constexpr uint32_t kLimbBase = 1000000000;  // 9 decimal digits per limb
constexpr int kLimbDigits = 9;
// 2 limbs for M and 120 for the 1074 places after the point of the
// smallest subnormal, or 35 for the 309 digits of the largest double; a
// few to spare for the limbs a division appends before the window cuts.
constexpr int kLimbs = 128;

// The value is the sum of limb[i] * 10^(9 * (units - i)) for i in
// [first, last); limbs outside that range are zero.  `exp10` is the power
// of ten of the leading digit (0 for zero).
struct Decimal {
    uint32_t limb[kLimbs];
    int first, last, units;
    int exp10;
    bool zero() const { return first >= last; }
    uint32_t at(int i) const { return i >= first && i < last ? limb[i] : 0; }
};

// The FPSCR rounding-mode field (RN): the mode the program has set with
// fesetround or directly, which every directed decision follows.
enum RoundMode : unsigned { kRoundNearest = 0, kRoundTowardZero = 1, kRoundUp = 2, kRoundDown = 3 };

inline RoundMode current_round_mode()
{
    double fpscr;
    __asm__ volatile("mffs %0" : "=f"(fpscr));
    return RoundMode(bit_cast<uint64_t>(fpscr) & 3);
}

// Whether a magnitude whose dropped part is `tail` (relative to half a
// unit of the last kept digit: below, exactly half, above; `tail_zero`
// when nothing non-zero was dropped) rounds away from zero.
inline bool rounds_up(RoundMode mode, bool negative, bool tail_zero, int vs_half, bool kept_odd)
{
    if (tail_zero)
        return false;
    switch (mode) {
    case kRoundNearest:
        return vs_half > 0 || (vs_half == 0 && kept_odd);
    case kRoundTowardZero:
        return false;
    case kRoundUp:
        return !negative;
    default:
        return negative;
    }
}

// Which conversion the digits are for: it decides how many are kept.
enum class DecimalStyle { kFixed, kExponent, kGeneral };

// Expands the magnitude of the finite double `bits` (sign ignored) into d
// and rounds it, in `mode` with the sign `negative`, to the digits the
// style keeps: `precision` digits after the point (kFixed), after the
// leading digit (kExponent), or `precision` significant digits
// (kGeneral, precision >= 1).  d.exp10 is the exponent after rounding.
void decimal_convert(Decimal &d, uint64_t bits, DecimalStyle style, int precision, bool negative,
                     RoundMode mode);

// The quotient and remainder of v by 10^9, without a library division.
inline uint64_t mulhi64(uint64_t a, uint64_t b)
{
    uint32_t a0 = (uint32_t)a, a1 = (uint32_t)(a >> 32), b0 = (uint32_t)b, b1 = (uint32_t)(b >> 32);
    uint64_t p00 = (uint64_t)a0 * b0, p01 = (uint64_t)a0 * b1;
    uint64_t p10 = (uint64_t)a1 * b0, p11 = (uint64_t)a1 * b1;
    uint64_t mid = (p00 >> 32) + (uint32_t)p01 + (uint32_t)p10;
    return p11 + (p01 >> 32) + (p10 >> 32) + (mid >> 32);
}

// 10^9 = 2^9 * 5^9: v / 10^9 = (v >> 9) / 5^9, and (v >> 9) < 2^55 divides
// exactly by 5^9 as the high part of a product with ceil(2^76 / 5^9).
constexpr uint64_t kInverse5Pow9 = 38685626227668134ULL;

inline uint64_t div_limb_base(uint64_t v, uint32_t &rem)
{
    uint64_t q = mulhi64(v >> 9, kInverse5Pow9) >> 12;
    rem = (uint32_t)v - (uint32_t)q * kLimbBase;
    return q;
}

} // namespace vela
