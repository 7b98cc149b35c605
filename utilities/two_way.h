// Substring search by the two-way algorithm (Crochemore and Perrin): the
// needle is split at a critical position c into a left and a right part
// with a known period p; each candidate position compares the right part
// forwards, then the left part backwards, and a mismatch shifts by an
// amount that never skips a match.  Linear time, constant space.
//
// The byte searches (strstr, memmem) first look at the last byte of the
// window: a byte the needle does not contain shifts by the needle's
// length, one it does contain aligns its last occurrence (ByteSkip).  The wide search
// (wcsstr) has no such table and starts every step with the comparisons.
//
// The haystack's end is found by an End policy: ensure(h, l) makes sure at
// least l elements from h are known to lie before the end and returns
// false when the haystack has fewer.  For strings it extends the known end
// lazily, never reading more than l | 63 elements past what the search has
// examined.
#pragma once

#include "utilities/string_ops.h"

namespace vela __attribute__((visibility("hidden"))) {
namespace two_way {

// The critical factorisation: c may be (size_t)-1 (an empty left part);
// `memory` is the count of elements known to match after a shift by p
// (non-zero only for periodic needles).
struct Factors {
    size_t c, p, memory;
};

// The maximal suffix of n[0..l) under the order "<" (Reverse false) or ">"
// (Reverse true); returns its start minus one and sets the period.
template <class T, bool Reverse>
size_t maximal_suffix(const T *n, size_t l, size_t &period)
{
    size_t u = (size_t)-1, v = 0, k = 1, p = 1;
    while (v + k < l) {
        T a = n[u + k], b = n[v + k];
        if (a == b) {
            if (k == p)
                v += p, k = 1;
            else
                k++;
        } else if (Reverse ? a < b : a > b) {
            v += k, k = 1, p = v - u;
        } else {
            u = v, v++, k = p = 1;
        }
    }
    period = p;
    return u;
}

template <class T>
Factors factorise(const T *n, size_t l)
{
    size_t q1, q2;
    size_t c1 = maximal_suffix<T, false>(n, l, q1);
    size_t c2 = maximal_suffix<T, true>(n, l, q2);
    Factors f;
    if (c2 + 1 > c1 + 1)
        f.c = c2, f.p = q2;
    else
        f.c = c1, f.p = q1;
    // Periodic: the left part recurs p elements on.
    size_t i = 0;
    while (i < f.c + 1 && n[i] == n[i + f.p])
        i++;
    if (i == f.c + 1) {
        f.memory = l - f.p;
    } else {
        f.memory = 0;
        size_t right = l - f.c - 1;
        f.p = (f.c + 1 > right ? f.c + 1 : right) + 1;
    }
    return f;
}

// How far the window may move when its last byte is b: l - 1 - the index
// of b's last occurrence in the needle (0 for the needle's own last byte),
// l when b does not occur.  One byte per entry, so the table is quick to
// fill; a distance above 255 (needles longer than that) is stored as 255,
// which is a shorter move than allowed and so never misses a match.  A
// byte absent from the needle thus moves the window by l exactly as a
// byte set would say, with one load instead of a set test and a load.
struct ByteSkip {
    alignas(8) unsigned char dist[256];
    static constexpr size_t kMax = 255;
    void build(const unsigned char *n, size_t l)
    {
        // The far distance in all 256 entries, eight bytes per store: a
        // store of a double moves its bits unchanged.
        uint32_t w = splat(int(l < kMax ? l : kMax));
        using Doubleword = double __attribute__((may_alias));
        Doubleword f = __builtin_bit_cast(double, (uint64_t)w << 32 | w);
        __asm__("" : "+d"(f));  // keep it in a floating-point register
        Doubleword *p = (Doubleword *)dist;
#pragma GCC unroll 8
        for (int i = 0; i < 32; i++)
            p[i] = f;
        for (size_t i = 0; i < l; i++) {
            size_t d = l - 1 - i;
            dist[n[i]] = (unsigned char)(d < kMax ? d : kMax);
        }
    }
};

// The search proper.  Periodic needles carry a memory r of elements known
// to match after a shift by the period; for the others r stays 0, and the
// loop is compiled without it.
template <bool Periodic, class T, class End>
const T *search_with(const T *h, const T *n, size_t l, End &end, const ByteSkip *skip, const Factors &f)
{
    size_t r = 0;
    // The last candidate position known to have l elements before the
    // end; only past it must the end be looked for.
    const T *last = h - 1;
    for (;;) {
        if (h > last) {
            if (!end.ensure(h, l))
                return nullptr;
            last = end.z - l;
        }
        if (skip) {
            size_t k = skip->dist[(unsigned char)h[l - 1]];
            if (k) {
                h += Periodic && k < r ? r : k;
                r = 0;
                continue;
            }
        }
        size_t k = !Periodic || f.c + 1 > r ? f.c + 1 : r;
        while (k < l && n[k] == h[k])
            k++;
        if (k < l) {
            h += k - f.c;
            r = 0;
            continue;
        }
        for (k = f.c + 1; k > r && n[k - 1] == h[k - 1]; k--) {
        }
        if (k <= r)
            return h;
        h += f.p;
        if (Periodic)
            r = f.memory;
    }
}

template <class T, class End>
const T *search(const T *h, const T *n, size_t l, End &end, const ByteSkip *skip)
{
    Factors f = factorise(n, l);
    if (f.memory)
        return search_with<true>(h, n, l, end, skip, f);
    return search_with<false>(h, n, l, end, skip, f);
}

// A haystack of known length.
template <class T>
struct KnownEnd {
    const T *z;
    bool ensure(const T *h, size_t l) const { return (size_t)(z - h) >= l; }
};

inline const unsigned char *find_terminator(const unsigned char *s, size_t n)
{
    return (const unsigned char *)find_zero(s, n);
}
inline const wchar_t *find_terminator(const wchar_t *s, size_t n)
{
    return find_wide_in(s, 0, n);
}

// A string haystack whose end is known as far as z.  Extending it looks
// for the terminator in the next l | 63 elements.
template <class T>
struct LazyEnd {
    const T *z;
    bool ensure(const T *h, size_t l)
    {
        if ((size_t)(z - h) >= l)
            return true;
        size_t grow = l | 63;
        const T *e = find_terminator(z, grow);
        if (!e) {
            z += grow;
            return true;
        }
        z = e;
        return (size_t)(z - h) >= l;
    }
};

} // namespace two_way
} // namespace vela
