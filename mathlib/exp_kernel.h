// The kernel of exp shared by exp, exp_dd and pow, so that each of them
// evaluates it inline: e^(x + xtail) with the sign bit of the result given
// by sign (0 or 0x80000000_00000000), |xtail| tiny against x.
#pragma once

#include "mathlib/data.h"
#include "mathlib/internal.h"
#include "mathlib/local_address.h"

namespace vela __attribute__((visibility("hidden"))) {

namespace expk {
constexpr int table_bits = 7;
constexpr uint64_t table_size = 1 << table_bits;  // N
constexpr double n_over_ln2 = 0x1.71547652b82fep+7;
constexpr double round_shift = 0x1.8p52;    // 1.5 * 2^52
constexpr double neg_ln2_hi_n = -0x1.62e42fefa0000p-8;
constexpr double neg_ln2_lo_n = -0x1.cf79abc9e3b3ap-47;
constexpr double C2 = 0x1.ffffffffffdbdp-2, C3 = 0x1.555555555543cp-3;
constexpr double C4 = 0x1.55555cf172b91p-5, C5 = 0x1.1111167a4d017p-7;

// Exponent fields (top12 & 0x7ff) of 2^-54, 512 and 1024: |x| in
// [2^-54, 512) is the common case, [512, 1024) may need special scaling,
// and beyond 1024 the result is certainly out of range.
constexpr uint32_t tiny_top = 0x3c9, scale_top = 0x408, big_top = 0x409;
} // namespace expk

double exp_scale_special(double tmp, uint64_t sbits, uint64_t ki);

// The constants of the kernel in one block, loaded from one base address.
struct ExpConstants {
    double n_over_ln2, round_shift, neg_ln2_hi_n, neg_ln2_lo_n, C2, C3, C4, C5;
};
inline constexpr ExpConstants exp_constants = {expk::n_over_ln2, expk::round_shift, expk::neg_ln2_hi_n,
                                               expk::neg_ln2_lo_n, expk::C2, expk::C3, expk::C4, expk::C5};

// The high word of x, through a stack slot the compiler does not know holds
// x: it keeps x in its register afterwards instead of reloading it.
inline uint32_t high_word_kept(double x)
{
    double slot;
    uint32_t hi;
    __asm__("stfd%U1%X1 %2,%1\n\tlwz%U1%X1 %0,%1" : "=r"(hi), "=m"(slot) : "f"(x));
    return hi;
}

// e^(x + xtail); has_tail false skips the addition of xtail (0 for exp).
// The caller passes the constant block and exp_table; in_range says it
// has seen 2^-54 <= |x| < 512.
template <bool has_tail, bool in_range = false>
__attribute__((always_inline)) inline double exp_body(double x, double xtail, uint64_t sign, const ExpConstants &k,
                                                      const uint64_t *exp_table)
{
    using namespace expk;
    uint32_t abstop = in_range ? 1 : top12(x) & 0x7ff;
    if (!in_range && VELA_UNLIKELY(abstop - tiny_top >= scale_top - tiny_top)) {
        if (abstop < tiny_top) {
            double one = 1.0 + x;
            return sign ? -one : one;
        }
        if (abstop >= big_top) {
            uint32_t neg = uint32_t(sign >> 63);
            return (asuint64(x) >> 63) ? underflow(neg) : overflow(neg);
        }
        abstop = 0;  // 512 <= |x| < 1024
    }
    double kd = x * k.n_over_ln2 + k.round_shift;
    // k is in the low word of kd; only its low bits are needed.
    uint32_t ki = low_word(kd);
    kd -= k.round_shift;
    double r = x + kd * k.neg_ln2_hi_n + kd * k.neg_ln2_lo_n;
    if (has_tail)
        r += xtail;
    // Entry i: the tail as a double, then the bits of scale less i << 45,
    // read as words from one address.  k << 45 and the sign have nothing
    // in the low word, so the scale's exponent is a 32-bit addition.
    using AliasDouble = double __attribute__((may_alias));
    const uint32_t *e = (const uint32_t *)exp_table + 4 * (ki % table_size);
    double tail = *(const AliasDouble *)e;
    uint32_t shigh = e[2] + (ki << (52 - table_bits - 32)) + uint32_t(sign >> 32);
    uint64_t sbits = uint64_t(shigh) << 32 | e[3];
    double r2 = r * r;
    double tmp = tail + r + r2 * (k.C2 + r * k.C3) + r2 * r2 * (k.C4 + r * k.C5);
    if (VELA_UNLIKELY(abstop == 0))
        return exp_scale_special(tmp, sbits, ki);
    double scale = asdouble(sbits);
    return scale + scale * tmp;
}

} // namespace vela
