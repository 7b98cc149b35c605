// Exact decimal expansion and rounding of doubles (see decimal.h).
//
// M * 2^E is built in base 10^9: for E >= 0 by multiplying the limbs of M
// by 2^29 at a time (carries move towards the first limb), for E < 0 by
// dividing by 2^29 at a time (remainders move towards the last limb and
// become further limbs).
//
// Divisions only need the digits up to the rounding position and a margin,
// so the limbs beyond a window are dropped, remembering in `sticky` that
// something non-zero went.  The window keeps at least 35 digits beyond the
// rounding position.  Each division drops less than one unit of the
// window's last limb at that time; divided further, what one pass dropped
// stays below 10^8 units of the final last limb, so with at most 38
// passes the truncated value T is below the exact V by less than 4 units
// of the next-to-last limb.  For %e and %g of large numbers the same holds
// for multiplications: a pass multiplies what was dropped by 2^29 while
// the window moves up by about one limb (10^9), so old losses shrink and
// the total stays below a unit of the next-to-last limb.  Every digit before those two limbs is
// therefore V's digit unless a carry from below ripples through them: only
// when the digits after the rounding position read 4999... or 999... up
// to there can T and V round differently, and then the expansion is
// simply redone without the window.  The result is exact in every case.
#include "streams/output/decimal.h"

namespace vela {
namespace {

constexpr uint32_t kPow10[10] = {1,      10,      100,      1000,      10000,
                                 100000, 1000000, 10000000, 100000000, 1000000000};

// Precision beyond which nothing remains to round: a double has at most
// 1074 digits after the point and 309 before it.
constexpr int kPrecisionCap = 1200;

// Digits the window keeps beyond the precision (plus three limbs).
constexpr int kWindowMargin = 25;
#ifdef VELA_DECIMAL_TEST
// A native test build (tests/printf/decimal_window.sh) compares windowed
// and exact expansions, and may shrink the margin so that the exact
// fallback is taken often.
} // namespace
int decimal_test_margin = kWindowMargin;
bool decimal_test_exact;
long decimal_test_fallbacks;
namespace {
#define WINDOW_MARGIN decimal_test_margin
#else
#define WINDOW_MARGIN kWindowMargin
#endif

int digit_count(uint32_t v)
{
    int n = 1;
    while (n < kLimbDigits && v >= kPow10[n])
        n++;
    return n;
}

int floor_div9(int k) { return k >= 0 ? k / 9 : -((8 - k) / 9); }

int leading_exponent(const Decimal &d)
{
    return d.zero() ? 0 : kLimbDigits * (d.units - d.first) + digit_count(d.limb[d.first]) - 1;
}

int digit_at(const Decimal &d, int weight)
{
    int q = floor_div9(weight);
    return (int)(d.at(d.units - q) / kPow10[weight - 9 * q] % 10);
}

void drop_trailing_zeros(Decimal &d)
{
    while (d.last > d.first && d.limb[d.last - 1] == 0)
        d.last--;
    if (d.last <= d.first)
        d.first = d.last;
}

// M * 2^E into d.  With `window`, the limbs further than `need` from the
// reference limb (the units limb for kFixed, the first non-zero limb
// otherwise) are dropped; returns whether anything non-zero was.
bool expand(Decimal &d, uint64_t m, int e, bool fixed, int need, bool window)
{
    bool sticky = false;
    uint32_t lo;
    uint32_t hi = (uint32_t)div_limb_base(m, lo);
    if (e >= 0) {
        d.units = kLimbs - 1;
        d.limb[d.units] = lo;
        d.limb[d.units - 1] = hi;
        d.first = hi ? d.units - 1 : d.units;
        d.last = d.units + 1;
        drop_trailing_zeros(d);
        while (e > 0) {
            int s = e < 29 ? e : 29;
            uint32_t carry = 0;
            for (int i = d.last - 1; i >= d.first; i--) {
                uint64_t x = ((uint64_t)d.limb[i] << s) + carry;
                uint32_t r;
                carry = (uint32_t)div_limb_base(x, r);
                d.limb[i] = r;
            }
            if (carry)
                d.limb[--d.first] = carry;
            // %e and %g need only the leading digits: the low limbs beyond
            // the window go (their part of the integer stays unknown, as
            // zeros) and their loss is accounted for as below.
            if (window && !fixed && d.last > d.first + need) {
                for (int i = d.first + need; i < d.last; i++)
                    sticky |= d.limb[i] != 0;
                d.last = d.first + need;
            }
            drop_trailing_zeros(d);
            e -= s;
        }
        return sticky;
    }
    d.units = 1;
    d.limb[0] = hi;
    d.limb[1] = lo;
    d.first = hi ? 0 : 1;
    d.last = 2;
    drop_trailing_zeros(d);
    while (e < 0) {
        // Divide by 2^s: each remainder (below 2^s) times 10^9 joins the
        // next limb; the last one becomes new limbs, exactly, because
        // every 10^9 removes nine factors of two.
        int s = -e < 29 ? -e : 29;
        uint32_t mask = (1u << s) - 1, carry = 0;
        for (int i = d.first; i < d.last; i++) {
            uint64_t x = (uint64_t)carry * kLimbBase + d.limb[i];
            d.limb[i] = (uint32_t)(x >> s);
            carry = (uint32_t)x & mask;
        }
        while (carry) {
            uint64_t x = (uint64_t)carry * kLimbBase;
            d.limb[d.last++] = (uint32_t)(x >> s);
            carry = (uint32_t)x & mask;
        }
        while (d.first < d.last && d.limb[d.first] == 0)
            d.first++;
        if (window) {
            int end = (fixed ? d.units + 1 : d.first) + need;
            if (end > kLimbs - 1)
                end = kLimbs - 1;
            if (d.last > end) {
                for (int i = end > d.first ? end : d.first; i < d.last; i++)
                    sticky |= d.limb[i] != 0;
                d.last = end;
                if (d.first > d.last)
                    d.first = d.last;
            }
        }
        drop_trailing_zeros(d);
        e += s;
    }
    return sticky;
}

// Whether the truncated digits after the first dropped one (at `weight`)
// could hide a carry that changes the rounding: 4999... or 999... up to
// the last two, unreliable limbs.
bool carry_could_matter(const Decimal &d, int weight)
{
    int first = digit_at(d, weight);
    if (first != 4 && first != 9)
        return false;
    int low = kLimbDigits * (d.units - (d.last - 3));
    for (int w = weight - 1; w >= low; w--)
        if (digit_at(d, w) != 9)
            return false;
    return true;
}

// Rounds d so that the lowest kept digit has weight 10^k.  Returns false
// when the truncated expansion cannot decide (carry_could_matter).
bool round_at(Decimal &d, int k, bool negative, RoundMode mode, bool sticky)
{
    int w = k - 1;  // weight of the first dropped digit
    int q = floor_div9(w);
    int i = d.units - q;  // its limb
    int place = w - 9 * q;  // 0: the limb's last digit
    uint32_t unit = kPow10[place + 1];  // one kept unit, in limb i's scale
    uint32_t v = d.at(i);
    uint32_t x = v % unit;
    bool more = sticky || (!d.zero() && d.last > i + 1);
    if (x == 0 && !more)
        return true;
    if (sticky && carry_could_matter(d, w))
        return false;
    int vs_half = x < unit / 2 ? -1 : x > unit / 2 ? 1 : (more ? 1 : 0);
    bool odd = place < kLimbDigits - 1 ? (v / unit) & 1 : d.at(i - 1) & 1;
    bool up = rounds_up(mode, negative, false, vs_half, odd);
    if (i < d.first) {
        d.first = d.last = i + 1;
    } else if (i < d.last) {
        d.limb[i] = v - x;
        d.last = i + 1;
    }
    if (up) {
        int j = place < kLimbDigits - 1 ? i : i - 1;
        uint32_t add = place < kLimbDigits - 1 ? unit : 1;
        if (d.zero()) {
            d.first = j;
            d.last = j + 1;
            d.limb[j] = 0;
        } else {
            while (d.first > j)
                d.limb[--d.first] = 0;
            while (d.last <= j)
                d.limb[d.last++] = 0;
        }
        d.limb[j] += add;
        while (d.limb[j] >= kLimbBase) {
            d.limb[j] -= kLimbBase;
            if (--j < d.first) {
                d.limb[j] = 0;
                d.first = j;
            }
            d.limb[j]++;
        }
    }
    drop_trailing_zeros(d);
    return true;
}

} // namespace

void decimal_convert(Decimal &d, uint64_t bits, DecimalStyle style, int precision, bool negative,
                     RoundMode mode)
{
    int ef = (int)(bits >> 52) & 0x7ff;
    uint64_t m = bits & ((1ULL << 52) - 1);
    int e = -1074;
    if (ef) {
        m |= 1ULL << 52;
        e = ef - 1075;
    }
    if (m == 0) {
        d.units = d.first = d.last = 1;
        d.exp10 = 0;
        return;
    }
    int tz = __builtin_ctzll(m);
    m >>= tz;
    e += tz;
    int p = precision < kPrecisionCap ? precision : kPrecisionCap;
    int need = 3 + (p + WINDOW_MARGIN) / kLimbDigits;
    int window = 1;
#ifdef VELA_DECIMAL_TEST
    window = !decimal_test_exact;
#endif
    for (;; window = 0) {
        bool sticky = expand(d, m, e, style == DecimalStyle::kFixed, need, window);
        int lead = leading_exponent(d);
        int k = style == DecimalStyle::kFixed ? -p
              : style == DecimalStyle::kExponent ? lead - p
                                                 : lead - (p - 1);
        if (round_at(d, k, negative, mode, sticky) || !window)
            break;
#ifdef VELA_DECIMAL_TEST
        decimal_test_fallbacks++;
#endif
    }
    d.exp10 = leading_exponent(d);
}

} // namespace vela
