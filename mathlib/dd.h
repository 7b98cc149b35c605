// Double-double arithmetic: a value carried as hi + lo with |lo| at most
// half an ulp of hi, about 106 bits.  The products use the fused
// multiply-add, which makes a * b - round(a * b) exact in every rounding
// mode; the sums are exact in round-to-nearest and within a few units of
// 2^-106 relative in the directed modes, which the callers tolerate.
#pragma once

#include "mathlib/internal.h"

namespace vela __attribute__((visibility("hidden"))) {
namespace dd {

struct DD {
    double hi, lo;
};

// |a| >= |b| (or a == 0).
inline DD fast_two_sum(double a, double b)
{
    double s = a + b;
    return {s, b - (s - a)};
}
inline DD two_sum(double a, double b)
{
    double s = a + b, bb = s - a;
    return {s, (a - (s - bb)) + (b - bb)};
}
inline DD two_prod(double a, double b)
{
    double p = a * b;
    return {p, __builtin_fma(a, b, -p)};
}
inline DD add(DD a, DD b)
{
    DD s = two_sum(a.hi, b.hi);
    return fast_two_sum(s.hi, s.lo + a.lo + b.lo);
}
inline DD add(DD a, double b)
{
    DD s = two_sum(a.hi, b);
    return fast_two_sum(s.hi, s.lo + a.lo);
}
inline DD mul(DD a, DD b)
{
    DD p = two_prod(a.hi, b.hi);
    return fast_two_sum(p.hi, p.lo + (a.hi * b.lo + a.lo * b.hi));
}
inline DD mul(DD a, double b)
{
    DD p = two_prod(a.hi, b);
    return fast_two_sum(p.hi, p.lo + a.lo * b);
}
inline DD div(DD a, DD b)
{
    double q = a.hi / b.hi;
    // a - q b, the first part exactly.
    double r = __builtin_fma(-q, b.hi, a.hi) + (a.lo - q * b.lo);
    return fast_two_sum(q, r / b.hi);
}
// The square root of a > 0.
inline DD sqrt(DD a, double (*root)(double))
{
    double s = root(a.hi);
    double e = __builtin_fma(-s, s, a.hi) + a.lo;
    return fast_two_sum(s, e / (2 * s));
}
// hi + lo rounded once, in the current mode.
inline double rounded(DD a) { return a.hi + a.lo; }

// m 2^k for -2100 < k < 2100, one rounding (at the end).
double scale(double m, int k);

} // namespace dd

// e^(x + xtail) = 2^k (1 + p) for |x| < 746 and |xtail| <= ulp(x): p is
// returned, with a relative error near 2^-100, and k stored at k_out.
dd::DD exp_parts(double x, double xtail, int *k_out);

namespace dd {

} // namespace dd
} // namespace vela
