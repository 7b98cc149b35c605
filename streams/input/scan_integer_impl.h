// The integer and exponent scanners, over either character source
// (scan_cursor.h).
#pragma once

#include "streams/input/scan_cursor.h"
#include "runtime/syscall.h"
#include <errno.h>

namespace vela __attribute__((visibility("hidden"))) {

// Digit values by character + 1 (index 0 is EOF): '0'-'9' are 0-9, letters
// of either case 10-35, everything else kBadDigit, which exceeds every base.
inline constexpr unsigned char kBadDigit = 36;
struct DigitTable {
    unsigned char v[257];
    constexpr DigitTable() : v()
    {
        for (int i = 0; i < 257; i++)
            v[i] = kBadDigit;
        for (int c = '0'; c <= '9'; c++)
            v[c + 1] = (unsigned char)(c - '0');
        for (int c = 'a'; c <= 'z'; c++)
            v[c + 1] = v[c - 'a' + 'A' + 1] = (unsigned char)(c - 'a' + 10);
    }
};
inline constexpr DigitTable kDigits;

// c must lie between -1 (EOF) and 255; the added 1 maps that range onto indices 0 to 256.
inline unsigned digit(int c) { return kDigits.v[c + 1]; }

// Below these values one more digit cannot overflow the 32-bit accumulator.
inline constexpr unsigned kMax32Decimal = 0xffffffffU / 10 - 1;  // 429496728
// The worst case is base 36: 119304646 * 36 + 35 = 4294967291 still fits.
inline constexpr unsigned kMax32Any = 0xffffffffU / 36 - 1;      // 119304646
inline constexpr unsigned kMax32Shift = 0x7ffffff;              // room for a 5-bit shift

// Inlined into each of its two callers, so that a string cursor lives in
// registers.
template <class Cursor>
[[gnu::always_inline]] inline unsigned long long integer_scan(Cursor &in, unsigned base, int pok, unsigned long long lim)
{
    // Base 0 passes: it means the prefix decides, 0x for 16, a plain 0 for 8, otherwise 10.
    if (base > 36 || base == 1) {
        set_errno(EINVAL);
        return 0;
    }
    int c;
    while (scan_space(c = in.get()))
        ;
    int neg = 0;
    if (c == '+' || c == '-') {
        // neg is a mask, 0 or -1, for the branch-free negation at the end.
        neg = -(c == '-');
        c = in.get();
    }
    if ((base == 0 || base == 16) && c == '0') {
        c = in.get();
        if ((c | 32) == 'x') {
            c = in.get();
            if (digit(c) >= 16) {
                // "0x" without a hex digit: the number is the "0".
                in.unget();
                // Two characters go back here, the one after the x and the x itself, so "0xg"
                // leaves "xg" unread.
                if (pok)
                    in.unget();
                else
                    in.consume_nothing();
                return 0;
            }
            base = 16;
        } else if (base == 0) {
            base = 8;
        }
    } else {
        if (base == 0)
            base = 10;
        // Only reached when no leading 0 was taken as a prefix, so a bad character here means
        // there is no number at all.
        if (digit(c) >= base) {
            in.unget();
            in.consume_nothing();
            set_errno(EINVAL);
            return 0;
        }
    }

    unsigned long long y = 0;
    unsigned d;
    if (base == 10) {
        unsigned x = 0;
        for (; (d = (unsigned)c - '0') < 10 && x <= kMax32Decimal; c = in.get())
            x = x * 10 + d;
        // The first loop may stop with a valid digit still in d, which this loop must add first.
        // Testing y against the quotient before 10 * y keeps that product from wrapping.
        for (y = x; d < 10 && y <= kLimitU64 / 10 && 10 * y <= kLimitU64 - d; c = in.get(), d = (unsigned)c - '0')
            y = y * 10 + d;
        if (d >= 10)
            goto done;
    } else if (!(base & (base - 1))) {
        // For a power of two, shifting replaces multiplying: base 16 gives bs = 4, and "1f"
        // becomes 1 << 4 | 15 = 31.
        unsigned bs = (unsigned)__builtin_ctz(base);
        unsigned x = 0;
        for (; (d = digit(c)) < base && x <= kMax32Shift; c = in.get())
            x = x << bs | d;
        for (y = x; d < base && y <= kLimitU64 >> bs; c = in.get(), d = digit(c))
            y = y << bs | d;
        if (d >= base)
            goto done;
    } else {
        unsigned x = 0;
        for (; (d = digit(c)) < base && x <= kMax32Any; c = in.get())
            x = x * base + d;
        for (y = x; d < base && y <= kLimitU64 / base && base * y <= kLimitU64 - d; c = in.get(), d = digit(c))
            y = y * base + d;
        if (d >= base)
            goto done;
    }
    // Beyond 64 bits: take the remaining digits and report the clamp.
    while (digit(c = in.get()) < base)
        ;
    set_errno(ERANGE);
    y = lim;
    // An odd lim is an unsigned maximum, and its clamp must come back unnegated.
    if (lim & 1)
        neg = 0;
done:
    // Each path to here has read one character past the number.
    in.unget();
    if (y >= lim) {
        // An even lim is the magnitude of a signed minimum. With lim 0x80000000, "2147483648"
        // gives lim - 1 and ERANGE, while "-2147483648" is in range and gets negated below.
        if (!(lim & 1) && !neg) {
            set_errno(ERANGE);
            return lim - 1;
        }
        if (y > lim) {
            set_errno(ERANGE);
            return lim;
        }
    }
    // With neg -1 this is ~y + 1, so 5 becomes -5 modulo 2^64; with neg 0 y is unchanged.
    return (y ^ (unsigned long long)(long long)neg) - (unsigned long long)(long long)neg;
}

template <class Cursor> long long exponent_scan(Cursor &in, int pok)
{
    int c = in.get();
    int neg = 0;
    if (c == '+' || c == '-') {
        neg = c == '-';
        c = in.get();
        // With pok, a sign without a digit is given back too: this returns the character after it,
        // the next unget the sign.
        if ((unsigned)c - '0' >= 10 && pok)
            in.unget();
    }
    if ((unsigned)c - '0' >= 10) {
        in.unget();
        return kNoExponent;
    }
    int x = 0;
    for (; (unsigned)c - '0' < 10 && x < 0x7fffffff / 10; c = in.get())
        x = 10 * x + (c - '0');
    long long y = x;
    // Accumulation stops well short of overflow; the last loop discards further digits, so a huge
    // exponent stays huge with its sign.
    for (; (unsigned)c - '0' < 10 && y < 0x7fffffffffffffffLL / 100; c = in.get())
        y = 10 * y + (c - '0');
    for (; (unsigned)c - '0' < 10; c = in.get())
        ;
    in.unget();
    return neg ? -y : y;
}

} // namespace vela
