// Native driver of decimal_window.sh: the windowed decimal expansion
// against the exact one over random doubles, styles, precisions, signs and
// rounding modes.  Arguments: seed, case count and, optionally, the
// window's margin in digits (default: the library's own).  A margin below
// the library's must make the exact fallback run, or the run has not shown
// that the fallback test catches what the window drops.
#include "streams/output/decimal.h"
#include <cstdio>
#include <cstdlib>
#include <random>

namespace vela {
extern int decimal_test_margin;
extern bool decimal_test_exact;
extern long decimal_test_fallbacks;
} // namespace vela

using namespace vela;

static bool same(const Decimal &a, const Decimal &b)
{
    if (a.zero() || b.zero())
        return a.zero() == b.zero();
    if (a.exp10 != b.exp10)
        return false;
    int lo = std::min(a.first - a.units, b.first - b.units);
    int hi = std::max(a.last - a.units, b.last - b.units);
    for (int k = lo; k < hi; k++)
        if (a.at(a.units + k) != b.at(b.units + k))
            return false;
    return true;
}

int main(int argc, char **argv)
{
    std::mt19937_64 rng(argc > 1 ? atoi(argv[1]) : 1);
    long n = argc > 2 ? atol(argv[2]) : 100000, bad = 0;
    int shipped = decimal_test_margin;
    if (argc > 3)
        decimal_test_margin = atoi(argv[3]);
    static Decimal a, b;
    for (long i = 0; i < n; i++) {
        uint64_t bits = rng() & ~(1ULL << 63);
        if (i % 3 == 0)
            bits &= (1ULL << (52 + rng() % 11)) - 1;  // small numbers and subnormals
        if (i % 3 == 1)
            bits |= 0x4000000000000000ULL;  // large numbers
        if ((bits >> 52) == 0x7ff)
            continue;
        DecimalStyle style = DecimalStyle(rng() % 3);
        int p = rng() % 4 ? (int)(rng() % 25) : (int)(rng() % 800);
        if (style == DecimalStyle::kGeneral && p == 0)
            p = 1;
        bool neg = rng() & 1;
        RoundMode mode = RoundMode(rng() & 3);
        decimal_test_exact = false;
        decimal_convert(a, bits, style, p, neg, mode);
        decimal_test_exact = true;
        decimal_convert(b, bits, style, p, neg, mode);
        if (!same(a, b) && bad++ < 10)
            printf("differs: bits %016llx style %d precision %d negative %d mode %d\n",
                   (unsigned long long)bits, (int)style, p, neg, (int)mode);
    }
    printf("%ld cases, %ld differ, %ld exact fallbacks (margin %d)\n", n, bad,
           decimal_test_fallbacks, decimal_test_margin);
    if (decimal_test_margin < shipped && decimal_test_fallbacks == 0) {
        printf("a margin of %d below the library's %d took no exact fallback\n",
               decimal_test_margin, shipped);
        return 1;
    }
    return bad != 0;
}
