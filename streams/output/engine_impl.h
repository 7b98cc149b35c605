// The format engine's definitions, included by the two files that
// instantiate it (narrow_engine.cpp for char, wide_engine.cpp for
// wchar_t), so that a program using only one family carries only that one.
#pragma once

#include "runtime/strerror.h"
#include "runtime/syscall.h"
#include "streams/output/decimal.h"
#include "streams/output/engine.h"
#include "streams/output/multibyte.h"
#include "threading/descriptor.h"
#include <errno.h>
#include <limits.h>

namespace vela {
namespace fmt {

// Flags of a conversion specification.
constexpr unsigned kLeft = 1;       // '-'
constexpr unsigned kSign = 2;       // '+'
constexpr unsigned kSpace = 4;      // ' '
constexpr unsigned kAlt = 8;        // '#'
constexpr unsigned kZero = 16;      // '0'
constexpr unsigned kGrouping = 32;  // '\'': accepted, no effect

// Length-modifier states of the parser.
enum State : uint8_t { kNoMod, kModL, kModLL, kModH, kModHH, kModBigL, kModZ, kModJ, kStateCount };

// The parser's table: one row per state, one column per character from
// 'A' to 'z'.  A cell is an argument category, kNext + state for a further
// modifier, or 0 (invalid).
constexpr int kFirstColumn = 'A';
// The span also takes in the six punctuation characters between 'Z' and 'a'. Their cells stay 0,
// so they are rejected like any letter without a meaning.
constexpr int kColumns = 'z' - 'A' + 1;
// Must stay above the last Category value (kCatNone, 19), since one byte holds either a category
// or kNext plus a state. The parser tells them apart by comparing with kNext.
constexpr uint8_t kNext = 64;

struct StateTable {
    uint8_t cell[kStateCount][kColumns];
};

constexpr StateTable make_state_table()
{
    // Value initialisation makes every cell 0, so any pair of modifier and letter not set below is
    // invalid without being listed.
    StateTable t{};
    auto set = [&t](State st, const char *chars, uint8_t v) {
        // Runs at compile time for kStates, so a character outside 'A' to 'z' in one of the lists
        // below would be an out-of-bounds index and fail to compile.
        for (; *chars; chars++)
            t.cell[st][*chars - kFirstColumn] = v;
    };
    set(kNoMod, "dic", kCatInt);
    set(kNoMod, "ouxXC", kCatUInt);
    set(kNoMod, "sSn", kCatPointer);
    set(kNoMod, "p", kCatUIntPtr);
    set(kNoMod, "m", kCatNone);
    set(kNoMod, "aAeEfFgG", kCatDouble);
    set(kNoMod, "l", kNext + kModL);
    set(kNoMod, "h", kNext + kModH);
    set(kNoMod, "L", kNext + kModBigL);
    set(kNoMod, "q", kNext + kModLL);
    set(kNoMod, "zt", kNext + kModZ);
    set(kNoMod, "j", kNext + kModJ);
    set(kModL, "di", kCatLong);
    set(kModL, "ouxX", kCatULong);
    set(kModL, "c", kCatUInt);
    set(kModL, "sn", kCatPointer);
    set(kModL, "aAeEfFgG", kCatDouble);
    set(kModL, "l", kNext + kModLL);
    set(kModLL, "di", kCatLongLong);
    set(kModLL, "ouxX", kCatULongLong);
    set(kModLL, "n", kCatPointer);
    set(kModH, "di", kCatShort);
    set(kModH, "ouxX", kCatUShort);
    set(kModH, "n", kCatPointer);
    set(kModH, "h", kNext + kModHH);
    set(kModHH, "di", kCatSChar);
    set(kModHH, "ouxX", kCatUChar);
    set(kModHH, "n", kCatPointer);
    set(kModBigL, "aAeEfFgG", kCatLongDouble);
    set(kModBigL, "n", kCatPointer);
    // "L" on an integer conversion, and "q", mean long long, as programs
    // written for other C libraries use them ("%Lu" in bzip2recover).
    set(kModBigL, "di", kCatLongLong);
    set(kModBigL, "ouxX", kCatULongLong);
    set(kModZ, "di", kCatPtrdiff);
    set(kModZ, "ouxX", kCatSize);
    set(kModZ, "n", kCatPointer);
    set(kModJ, "di", kCatIntMax);
    set(kModJ, "ouxX", kCatUIntMax);
    set(kModJ, "n", kCatPointer);
    return t;
}

constexpr StateTable kStates = make_state_table();

// How an argument is taken from the list: one word, two words, a double.
enum FetchClass { kWord, kDoubleWord, kFloat, kNothing };

// Short and char categories are words too: the default argument promotions turn them into int
// before they reach a variable argument list. The narrowing happens later, in signed_value and
// unsigned_value.
constexpr FetchClass fetch_class(uint8_t cat)
{
    switch (cat) {
    case kCatULongLong:
    case kCatLongLong:
    case kCatIntMax:
    case kCatUIntMax:
        return kDoubleWord;
    case kCatDouble:
    case kCatLongDouble:
        return kFloat;
    case kCatNone:
        return kNothing;
    default:
        return kWord;
    }
}

// Advances args, so calls must follow the order of the arguments in the list. The class must match
// what the caller passed, or every later fetch reads from the wrong place.
inline ArgValue fetch(ArgList &args, uint8_t cat)
{
    ArgValue v;
    switch (fetch_class(cat)) {
    case kDoubleWord:
        v.i = va_arg(args.ap, unsigned long long);
        break;
    case kFloat:
        v.f = va_arg(args.ap, double);
        break;
    // Reading as unsigned leaves the high word of i zero: an int of -1 is held as
    // 0x00000000ffffffff, and signed_value brings the sign back. Pointers come through here as
    // well.
    case kWord:
        v.i = va_arg(args.ap, unsigned);
        break;
    default:
        // %m takes nothing from the list; the zero just gives the result a defined value.
        v.i = 0;
    }
    return v;
}

// The value of an integer argument, narrowed to its category.
inline int64_t signed_value(uint8_t cat, uint64_t raw)
{
    // For example, %hd with 70000 gives 4464 and %hhd with 200 gives -56. The default case goes
    // through int32_t because fetch leaves a negative word zero-extended.
    switch (cat) {
    case kCatShort:
        return (short)raw;
    case kCatSChar:
        return (signed char)raw;
    case kCatLongLong:
    case kCatIntMax:
        return (int64_t)raw;
    default:
        return (int32_t)raw;
    }
}

inline uint64_t unsigned_value(uint8_t cat, uint64_t raw)
{
    // Cuts off the bits that promotion added: %hhx with -1 arrives as 0xffffffff and prints as ff.
    switch (cat) {
    case kCatUShort:
        return (uint16_t)raw;
    case kCatUChar:
        return (uint8_t)raw;
    case kCatULongLong:
    case kCatUIntMax:
        return raw;
    default:
        return (uint32_t)raw;
    }
}

template <class Char> inline bool is_digit(Char c) { return c >= '0' && c <= '9'; }

// A '*' at p: the next argument, or the position in '*n$'.  False for
// position 0.
template <class Char> bool star_source(const Char *&p, int8_t &arg)
{
    // The test of p[1] comes first, so p[2] is not read when the format ends at the star. In "*5d"
    // there is no '$': the star takes the next argument, and the parser then rejects the stray
    // '5'.
    if (is_digit(p[1]) && p[2] == '$') {
        arg = (int8_t)(p[1] - '0');
        p += 3;
        return arg != 0;
    }
    arg = kFromNextArg;
    p++;
    return true;
}

// Decimal digits at p (none: 0).  False when the value exceeds INT_MAX;
// all the digits are consumed either way.
template <class Char> bool decimal_digits(const Char *&p, int &value)
{
    int v = 0;
    bool fits = true;
    for (; is_digit(*p); p++) {
        int digit = (int)(*p - '0');
        // Tests before multiplying, so v cannot overflow. With v at 214748364, a 7 gives exactly
        // INT_MAX and is accepted, while an 8 lowers the bound to 214748363 and is refused. After
        // that v stays as it was and the loop just skips digits.
        if (v > (INT_MAX - digit) / 10)
            fits = false;
        else if (fits)
            v = v * 10 + digit;
    }
    value = v;
    return fits;
}

// Parses the specification after a '%'.  Returns 0, EINVAL or EOVERFLOW.
template <class Char> int parse_directive(const Char *&where, Directive &s)
{
    const Char *p = where;  // in a register, not through the reference
    s.flags = 0;
    s.width = 0;
    s.precision = -1;
    s.precision_overflow = false;
    s.width_arg = s.precision_arg = s.position = 0;
    // The common directive: a conversion letter right after the '%'.
    if (*p >= kFirstColumn && *p <= 'z') {
        // A modifier has a cell of kNext or more and an invalid letter has 0; both leave p
        // untouched and go through the general parser below, which follows the modifier or reports
        // the error.
        uint8_t cell = kStates.cell[kNoMod][*p - kFirstColumn];
        if (cell && cell < kNext) {
            s.state = kNoMod;
            s.cat = cell;
            s.conv = (char)*p++;
            s.plain = true;
            where = p;
            return 0;
        }
    }
    s.plain = false;
    // The '$' is what separates a position from a width: "%2$d" names argument 2, "%2d" is a width
    // of 2. "%10$d" does not match here, is read as a width of 10, and then fails on the '$'.
    if (is_digit(p[0]) && p[1] == '$') {
        s.position = (int8_t)(p[0] - '0');
        if (!s.position)
            return EINVAL;
        p += 2;
    }
    // A `continue` inside the switch goes on to the next character; anything that is not a flag
    // falls to the `break`, which ends the loop. Flags may repeat and come in any order. All
    // leading zeros are taken as flags, so "%05d" is kZero with a width of 5.
    for (;; p++) {
        switch (*p) {
        case '-': s.flags |= kLeft; continue;
        case '+': s.flags |= kSign; continue;
        case ' ': s.flags |= kSpace; continue;
        case '#': s.flags |= kAlt; continue;
        case '0': s.flags |= kZero; continue;
        case '\'': s.flags |= kGrouping; continue;
        }
        break;
    }
    if (*p == '*') {
        if (!star_source(p, s.width_arg))
            return EINVAL;
    } else {
        // No digits gives width 0. A width too large is an error at once, unlike a precision,
        // because it applies to every conversion.
        int w;
        if (!decimal_digits(p, w))
            return EOVERFLOW;
        s.width = w;
    }
    if (*p == '.') {
        // A point with no digits after it means precision 0, which differs from the -1 of no point
        // at all.
        p++;
        if (*p == '*') {
            if (!star_source(p, s.precision_arg))
                return EINVAL;
        } else {
            // The overflow is recorded rather than reported, since the conversion letter is not
            // known yet. Numeric conversions fail on it later; for a string, a limit beyond
            // INT_MAX is the same as no limit, hence the -1.
            s.precision_overflow = !decimal_digits(p, s.precision);
            if (s.precision_overflow)
                s.precision = -1;
        }
    }
    uint8_t st = kNoMod;
    // Walks the state table until a conversion letter. "lld" goes from kNoMod to kModL to kModLL
    // and ends with kCatLongLong; "hhh" meets an empty cell and fails.
    for (;;) {
        Char c = *p++;
        // Also catches the end of the format, since the terminator lies below 'A', so the loop
        // cannot run past it. The check guards the table index for wide characters as well.
        if (c < kFirstColumn || c > 'z')
            return EINVAL;
        uint8_t cell = kStates.cell[st][c - kFirstColumn];
        if (!cell)
            return EINVAL;
        if (cell >= kNext) {
            st = cell - kNext;
            continue;
        }
        // The state is kept because %n has the category kCatPointer whatever its modifier;
        // store_count needs the state to know the size of the object.
        s.state = st;
        s.cat = cell;
        s.conv = (char)c;
        if (st == kModL && (c == 'c' || c == 's'))
            s.conv = (char)(c - 'a' + 'A');
        where = p;
        return 0;
    }
}

// Decides whether an overflowing precision is an error: format_scan and convert refuse it where
// this returns true.
inline bool is_numeric(char conv)
{
    switch (conv) {
    case 'c': case 'C': case 's': case 'S': case 'm': case 'n':
        return false;
    }
    return true;
}

// Digits of an unsigned value, written backwards ending at `end`.
constexpr char kHexDigits[] = "0123456789ABCDEF";
// The two characters for r (0 to 99) start at index 2 * r, so each division by 100 yields two
// digits.
constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Returns a pointer to the first digit, with no terminator. Zero gives one '0', and the largest
// value needs ten characters before `end`. For 12345 it writes "45", then "23", then "1".
inline char *decimal_u32(uint32_t v, char *end)
{
    while (v >= 100) {
        uint32_t r = v % 100;
        v /= 100;
        end -= 2;
        end[0] = kDigitPairs[2 * r];
        end[1] = kDigitPairs[2 * r + 1];
    }
    if (v >= 10) {
        end -= 2;
        end[0] = kDigitPairs[2 * v];
        end[1] = kDigitPairs[2 * v + 1];
    } else {
        *--end = (char)('0' + v);
    }
    return end;
}

// Exactly nine digits of a limb.
inline void nine_digits(uint32_t v, char *out)
{
    // Four pairs from the right leave one digit for out[0]. v must be below 10^9, or that last
    // digit would not be a digit. Leading zeros are kept, since more digits stand before these.
    char *end = out + kLimbDigits;
    for (int i = 0; i < 4; i++) {
        uint32_t r = v % 100;
        v /= 100;
        end -= 2;
        end[0] = kDigitPairs[2 * r];
        end[1] = kDigitPairs[2 * r + 1];
    }
    out[0] = (char)('0' + v);
}

inline char *decimal_u64(uint64_t v, char *end)
{
    // Splits off nine digits at a time until the rest fits 32 bits, so the last step is a 32-bit
    // conversion. 18446744073709551615 divides twice, to 18446744073 and then to 18, which makes 9
    // + 9 + 2 = 20 digits.
    while (v > 0xffffffffu) {
        uint32_t r;
        v = div_limb_base(v, r);
        end -= kLimbDigits;
        nine_digits(r, end);
    }
    return decimal_u32((uint32_t)v, end);
}

inline char *octal(uint64_t v, char *end)
{
    // Zero writes nothing and returns `end`, unlike the decimal functions; format_integer relies
    // on this to see a zero value. A 64-bit value takes up to 22 digits.
    for (; v; v >>= 3)
        *--end = (char)('0' + (v & 7));
    return end;
}

inline char *hex(uint64_t v, char *end, char lower)
{
    // `lower` is 0x20 or 0. That bit turns 'A' into 'a' and is already set in '0' to '9', so
    // digits pass through unchanged. Zero writes nothing.
    for (; v; v >>= 4)
        *--end = kHexDigits[v & 15] | lower;
    return end;
}

// Sign and base prefixes: "-" at 0, "+" at 1, " " at 2, "0X" at 5, "0x" at 7.
constexpr char kPrefixes[] = "-+   0X0x";

// '+' wins over a space when both flags are given. The result points into a longer string, so
// callers use just its first character, and they take a null result as a prefix length of 0.
inline const char *sign_prefix(bool negative, unsigned flags)
{
    if (negative)
        return kPrefixes;
    if (flags & kSign)
        return kPrefixes + 1;
    if (flags & kSpace)
        return kPrefixes + 2;
    return nullptr;
}

// One conversion's item: writes the generic layout of integer, character
// and string conversions around a body of `len` characters that `body`
// writes.  Returns the item length, or -1 (EOVERFLOW).
template <class Char, class Body>
int64_t layout(Sink<Char> &out, unsigned flags, int64_t w, int64_t p, const char *prefix,
               int pl, int64_t len, int64_t room, Body body)
{
    // From here p is the number of digits with their leading zeros, at least len. For "%+8.3d"
    // with 42, len is 2, p is 3 and pl is 1, giving four spaces, '+', one zero and "42".
    if (p < len)
        p = len;
    if (p > INT_MAX - pl)
        return -1;
    if (w < pl + p)
        w = pl + p;
    // The last check before any output, so an item that would push the total past INT_MAX leaves
    // nothing half written.
    if (w > room)
        return -1;
    // The gap goes to one of three places: spaces before the prefix, zeros between the prefix and
    // the digits, or spaces after the body. kLeft and kZero must not both be set here, or the gap
    // would be written twice and the returned length would be wrong.
    if (!(flags & (kLeft | kZero)))
        out.pad(' ', (size_t)(w - pl - p));
    out.put_ascii(prefix, (size_t)pl);
    if (flags & kZero)
        out.pad('0', (size_t)(w - pl - p));
    out.pad('0', (size_t)(p - len));
    body();
    if (flags & kLeft)
        out.pad(' ', (size_t)(w - pl - p));
    return w;
}

// Padding around a body of known length (floating point, special values).
template <class Char> struct Padding {
    // The caller sets gap to the width minus the whole length, prefix included, and never below
    // zero, since it is cast to size_t. Calls go in the order before, body, after, with the same
    // flags throughout.
    Sink<Char> &out;
    unsigned flags;
    int64_t gap;
    void before(const char *prefix, int pl)
    {
        if (!(flags & (kLeft | kZero)))
            out.pad(' ', (size_t)gap);
        out.put_ascii(prefix, (size_t)pl);
        if (flags & kZero)
            out.pad('0', (size_t)gap);
    }
    void after()
    {
        if (flags & kLeft)
            out.pad(' ', (size_t)gap);
    }
};

// The exponent text of %e and %a: marker, sign, at least `min_digits`.
inline int exponent_text(char *buf, char marker, int x, int min_digits)
{
    // The exponents passed here reach four digits at most (-1074 for the smallest subnormal in
    // %a), so the text with marker and sign takes up to six characters of the callers' eight. No
    // terminator is written; the length is returned.
    char tmp[8], *end = tmp + sizeof tmp, *s = decimal_u32((uint32_t)(x < 0 ? -x : x), end);
    while (end - s < min_digits)
        *--s = '0';
    int n = 0;
    buf[n++] = marker;
    buf[n++] = x < 0 ? '-' : '+';
    while (s < end)
        buf[n++] = *s++;
    return n;
}

// %a and %A.  The mantissa is normalised to a leading 1 (subnormals too)
// and rounded to p hexadecimal digits in the current mode; a carry makes
// the leading digit 2 rather than renormalising ("0x2.0p+0").
// Rare in practice: compiled for size, away from the hot paths.
template <class Char>
__attribute__((cold)) int64_t format_hex_float(Sink<Char> &out, uint64_t bits, bool negative, const char *prefix, int pl,
                         unsigned flags, int64_t w, int p, bool upper, int64_t room)
{
    int ef = (int)(bits >> 52) & 0x7ff;
    uint64_t frac = bits & ((1ULL << 52) - 1), m;
    int x2;
    // Zero has no leading 1 to normalise and must not reach __builtin_clzll, which is undefined
    // for 0. It prints as "0x0p+0".
    if (!ef && !frac) {
        m = 0;
        x2 = 0;
    } else if (!ef) {
        // Moves the highest set bit to bit 52, where a normal number has its implied 1. For the
        // smallest subnormal frac is 1, so the shift is 52 and the exponent -1022 - 52 = -1074.
        int sh = __builtin_clzll(frac) - 11;
        m = frac << sh;
        x2 = -1022 - sh;
    } else {
        m = frac | (1ULL << 52);
        x2 = ef - 1023;
    }
    // The fraction has 13 hexadecimal digits, so with p of 13 or more there is nothing to round.
    // Otherwise drop is the number of bits cut, from 52 for p = 0 to 4 for p = 12, which keeps
    // both shifts in range.
    if (p >= 0 && p <= 12 && m) {
        int drop = 4 * (13 - p);
        uint64_t low = m & ((1ULL << drop) - 1), half = 1ULL << (drop - 1), keep = m >> drop;
        if (low) {
            int vs = low < half ? -1 : low > half ? 1 : 0;
            // With 1.5 and "%.0a", keep is 1 and low is exactly half. Rounding to nearest takes
            // the tie to even, so keep becomes 2 and the result is "0x2p+0".
            keep += rounds_up(current_round_mode(), negative, false, vs, keep & 1);
        }
        // Shifting back puts the kept digits where they were, so the code below reads them the
        // same way whether or not rounding took place.
        m = keep << drop;
    }
    frac = m & ((1ULL << 52) - 1);
    int lead = (int)(m >> 52);
    // Without a precision, trailing zero digits are left out: for 1.5 the lowest set bit of frac
    // is bit 51, and 13 - 51 / 4 = 1 digit, "8". A larger precision than 13 is made up with
    // `zeros`.
    int nfrac = p < 0 ? (frac ? 13 - __builtin_ctzll(frac) / 4 : 0) : (p < 13 ? p : 13);
    int64_t zeros = p > 13 ? p - 13 : 0;
    bool dot = nfrac || zeros || (flags & kAlt);
    char lower = upper ? 0 : 0x20;
    char text[24];
    int n = 0;
    text[n++] = kHexDigits[lead];
    if (dot)
        text[n++] = '.';
    for (int i = 0; i < nfrac; i++)
        text[n++] = kHexDigits[(frac >> (48 - 4 * i)) & 15] | lower;
    char exp[8];
    int en = exponent_text(exp, upper ? 'P' : 'p', x2, 1);
    char pre[4];
    int pn = 0;
    // The sign goes in front of "0x" in one prefix, so that zero padding from Padding::before
    // lands after the "0x" and not inside it.
    if (pl)
        pre[pn++] = prefix[0];
    pre[pn++] = '0';
    pre[pn++] = upper ? 'X' : 'x';
    int64_t len = pn + n + zeros + en;
    if (len > INT_MAX || len > room)
        return -1;
    if (w < len)
        w = len;
    if (w > room)
        return -1;
    Padding<Char> pad{out, flags, w - len};
    pad.before(pre, pn);
    out.put_ascii(text, (size_t)n);
    out.pad('0', (size_t)zeros);
    out.put_ascii(exp, (size_t)en);
    pad.after();
    return w;
}

// One limb's digits: all nine, or without leading zeros for the leading
// limb (`lead`); at most `count` of them, which count is reduced by.
template <class Char> void put_limb(Sink<Char> &out, uint32_t v, bool lead, int64_t &count)
{
    // Digits are taken from the left, so a count below nine drops the tail of the limb. Nothing is
    // rounded here; decimal_convert has to have done that for the same precision.
    char b[kLimbDigits];
    const char *s = b;
    int n = kLimbDigits;
    if (lead) {
        s = decimal_u32(v, b + kLimbDigits);
        n = (int)(b + kLimbDigits - s);
    } else {
        nine_digits(v, b);
    }
    if (n > count)
        n = (int)count;
    out.put_ascii(s, (size_t)n);
    count -= n;
}

// %e, %f, %g and their upper-case forms, from the exact expansion.
template <class Char>
int64_t format_decimal_float(Sink<Char> &out, uint64_t bits, bool negative, const char *prefix,
                             int pl, unsigned flags, int64_t w, int p, char conv, int64_t room)
{
    bool upper = conv < 'a';
    char kind = (char)(conv | 0x20);
    if (p < 0)
        p = 6;
    Decimal d;
    RoundMode mode = current_round_mode();
    bool fixed = kind == 'f';
    if (kind == 'g') {
        int sig = p ? p : 1;
        decimal_convert(d, bits, DecimalStyle::kGeneral, sig, negative, mode);
        // The exponent after rounding picks the form. With "%g" and 999999.5 rounded to nearest,
        // six digits give 1000000, so x is 6, 6 > 6 fails and the output is "1e+06". For 0.0001, x
        // is -4 and the fixed form is used with 6 - 1 + 4 = 9 fraction digits before zeros are
        // dropped.
        int x = d.exp10;
        if (sig > x && x >= -4) {
            fixed = true;
            p = sig - 1 - x;
        } else {
            p = sig - 1;
        }
        if (!(flags & kAlt)) {
            // Drop trailing zeros: keep the fraction digits actually present.
            int low = 0;  // weight of the last non-zero digit
            if (!d.zero()) {
                // The last limb in the range must be non-zero, or the loop below would not end.
                // For 0.5 the limb after the point is 500000000, so tz is 8 and low is -9 + 8 =
                // -1: one fraction digit.
                uint32_t v = d.limb[d.last - 1];
                int tz = 0;
                while (v % 10 == 0) {
                    v /= 10;
                    tz++;
                }
                low = kLimbDigits * (d.units - (d.last - 1)) + tz;
            }
            // In exponent form the digits after the first run from x - 1 down to low. For 1.5e10,
            // x is 10 and low is 9, so one digit is present. In fixed form a low of 0 or more
            // means there is no fraction.
            int present = fixed ? (low < 0 ? -low : 0) : x - low;
            if (present < p)
                p = present;
        }
    } else {
        decimal_convert(d, bits, fixed ? DecimalStyle::kFixed : DecimalStyle::kExponent, p,
                        negative, mode);
    }
    // Comes after zeros are dropped, so "%g" of 100 has no point, while '#' keeps it even with no
    // digits behind it.
    bool dot = p > 0 || (flags & kAlt);
    char exp[8];
    int en = 0;
    int64_t len = pl + (int64_t)p + dot;
    int int_digits = 1;
    if (fixed) {
        // An exponent of 0 or below still leaves one digit before the point, either the units
        // digit or a plain '0'.
        if (!d.zero() && d.exp10 > 0)
            int_digits = d.exp10 + 1;
        len += int_digits;
    } else {
        en = exponent_text(exp, upper ? 'E' : 'e', d.exp10, 2);
        len += 1 + en;
    }
    // All lengths are settled before any output, as in layout, so a result that is too long fails
    // with nothing written.
    if (len > INT_MAX || len > room)
        return -1;
    if (w < len)
        w = len;
    if (w > room)
        return -1;
    Padding<Char> pad{out, flags, w - len};
    pad.before(prefix, pl);
    // Counts the fraction digits still to write. put_limb lowers it, and what remains when the
    // limbs run out is filled with zeros at the end.
    int64_t frac = p;
    if (fixed) {
        // When the first limb lies after the point there is no integer part, and the '0' stands in
        // for it.
        if (d.zero() || d.first > d.units) {
            out.put1('0');
        } else {
            int64_t all = int_digits;
            // Runs to the units limb even when the stored range ends earlier; at() gives 0 there.
            // For 1e9 the leading limb prints "1" and the units limb supplies the nine zeros.
            for (int i = d.first; i <= d.units; i++)
                put_limb(out, d.at(i), i == d.first, all);
        }
        if (dot)
            out.put1('.');
        // Starts right after the point and not at d.first, so limbs before the first digit print
        // as zeros: 1e-12 has a whole limb of nine zeros ahead of its digit.
        for (int i = d.units + 1; frac > 0 && i < d.last; i++)
            put_limb(out, d.at(i), false, frac);
    } else {
        char b[kLimbDigits];
        const char *s = b;
        int n = 1;
        if (d.zero()) {
            b[0] = '0';
        } else {
            // The leading limb holds one to nine digits; the first goes before the point and the
            // others begin the fraction. For 1234 with "%.5e" that is "1", then "234", which
            // leaves two zeros for the padding below.
            s = decimal_u32(d.limb[d.first], b + kLimbDigits);
            n = (int)(b + kLimbDigits - s);
        }
        out.put1((Char)s[0]);
        if (dot)
            out.put1('.');
        int rest = n - 1 < frac ? n - 1 : (int)frac;
        out.put_ascii(s + 1, (size_t)rest);
        frac -= rest;
        if (!d.zero())
            for (int i = d.first + 1; frac > 0 && i < d.last; i++)
                put_limb(out, d.limb[i], false, frac);
    }
    out.pad('0', (size_t)frac);
    out.put_ascii(exp, (size_t)en);
    pad.after();
    return w;
}

template <class Char>
int64_t format_float(Sink<Char> &out, double y, unsigned flags, int64_t w, int p, char conv,
                     int64_t room)
{
    // Works on the bits so that the sign of -0.0 and of a NaN is seen, which a comparison with
    // zero would miss.
    uint64_t bits = bit_cast<uint64_t>(y);
    bool negative = bits >> 63;
    bits &= ~(1ULL << 63);
    const char *prefix = sign_prefix(negative, flags);
    int pl = prefix != nullptr;
    if (flags & kLeft)
        flags &= ~kZero;
    // With the sign cleared, infinity is exactly this pattern, a NaN is anything above it and
    // every finite value is below, so the code past this block sees finite values alone.
    if (bits >= 0x7ff0000000000000ULL) {
        bool upper = conv < 'a';
        const char *body = bits > 0x7ff0000000000000ULL ? (upper ? "NAN" : "nan")
                                                          : (upper ? "INF" : "inf");
        int64_t len = 3 + pl;
        if (w < len)
            w = len;
        if (w > room)
            return -1;
        // Without the zero flag, "%05f" of infinity gives "  inf" and not zeros in front of
        // letters.
        Padding<Char> pad{out, flags & ~kZero, w - len};
        pad.before(prefix, pl);
        out.put_ascii(body, 3);
        pad.after();
        return w;
    }
    if ((conv | 0x20) == 'a')
        return format_hex_float(out, bits, negative, prefix, pl, flags, w, p, conv == 'A', room);
    return format_decimal_float(out, bits, negative, prefix, pl, flags, w, p, conv, room);
}

// Length of a string, at most `limit` characters.
template <class C> inline size_t bounded_length(const C *s, size_t limit)
{
    // The limit is tested before the character is read, so an array of exactly `limit` characters
    // needs no terminator.
    size_t n = 0;
    while (n < limit && s[n])
        n++;
    return n;
}

// A wide string as bytes (the narrow engine's %ls and %lc): at most
// `limit` bytes, never splitting a character.  Characters are read and
// converted one at a time, and none once the limit is reached: with a
// precision the array need not be terminated, nor convertible, beyond
// what the precision takes.
// Rare in narrow output: compiled for size, away from the hot paths.
template <class Char>
__attribute__((cold)) int64_t format_wide_string(Sink<Char> &out, const wchar_t *ws, unsigned flags, int64_t w,
                           int64_t limit, int64_t room)
{
    // Goes over the string twice: the first pass counts the bytes, because left padding must be
    // known before the body, and the second converts again and writes. A character that cannot be
    // converted therefore fails before any output.
    ConversionState st{};
    char mb[kMaxMultibyte + 4];
    int64_t total = 0;
    size_t chars = 0;
    for (; total < limit && ws[chars]; chars++) {
        size_t n = encode_wide(mb, ws[chars], &st);
        if (n == kConversionError)
            return -2;
        // Leaves `chars` without this character, so the second pass stops at the same place. With
        // a limit of 4 and two characters of three bytes each, one is written and the item has 3
        // bytes.
        if (total + (int64_t)n > limit)
            break;
        total += (int64_t)n;
    }
    if (w < total)
        w = total;
    if (w > room)
        return -1;
    if (!(flags & kLeft))
        out.pad(' ', (size_t)(w - total));
    // The second pass has to start from the same state as the first, or its bytes might not match
    // the length just counted.
    st = ConversionState{};
    for (size_t i = 0; i < chars; i++) {
        size_t n = encode_wide(mb, ws[i], &st);
        out.put((const Char *)mb, n);
    }
    if (flags & kLeft)
        out.pad(' ', (size_t)(w - total));
    return w;
}

// A multibyte string as wide characters (the wide engine's %s and %m): at
// most `limit` characters.
template <class Char>
int64_t format_multibyte_string(Sink<Char> &out, const char *s, unsigned flags, int64_t w,
                                int64_t limit, int64_t room)
{
    ConversionState st{};
    wchar_t wc;
    int64_t chars = 0;
    size_t bytes = 0;
    // The limit counts wide characters, while `bytes` records how far the input was read. Both are
    // needed: one for the padding, the other to end the second pass.
    while (chars < limit && s[bytes]) {
        size_t n = decode_multibyte(&wc, s + bytes, 16, &st);
        if (n == kConversionError || n == (size_t)-2) {
            set_errno(EILSEQ);
            return -2;
        }
        bytes += n;
        chars++;
    }
    if (w < chars)
        w = chars;
    if (w > room)
        return -1;
    if (!(flags & kLeft))
        out.pad(' ', (size_t)(w - chars));
    st = ConversionState{};
    // Needs no error check: the same bytes were decoded from the same initial state in the first
    // pass.
    for (size_t i = 0; i < bytes;) {
        i += decode_multibyte(&wc, s + i, 16, &st);
        out.put1((Char)wc);
    }
    if (flags & kLeft)
        out.pad(' ', (size_t)(w - chars));
    return w;
}

// An argument: from the positional table when `at` names a position, else
// the next one in the list.
inline ArgValue take(ArgList &args, const Positional &pos, int at, uint8_t cat)
{
    // Both 0 and kFromNextArg mean the next argument. Positional values were all fetched by
    // format_scan, so here they can be taken in any order and more than once.
    return at > 0 ? pos.val[at] : fetch(args, cat);
}

// Stores the count for %n in the size the modifiers name.
inline void store_count(void *p, uint8_t state, int count)
{
    switch (state) {
    case kModLL:
    case kModJ:
        *(long long *)p = count;
        break;
    case kModH:
        *(short *)p = (short)count;
        break;
    case kModHH:
        *(signed char *)p = (signed char)count;
        break;
    case kModBigL:
        break;
    default:
        *(int *)p = count;
    }
}

// Integer conversions (d i u o x X p) of the raw argument `raw`.
template <class Char>
int64_t format_integer(Sink<Char> &out, char conv, uint8_t cat, uint64_t raw, unsigned flags,
                       int64_t w, int p, int64_t room)
{
    // Taken before p is changed below, because only a precision from the format switches off the
    // '0' flag, not one that '#' adds.
    bool explicit_precision = p >= 0;
    char buf[24];
    char *end = buf + sizeof buf, *b = end;
    const char *prefix = nullptr;
    int pl = 0;
    switch (conv) {
    case 'd':
    case 'i': {
        int64_t v = signed_value(cat, raw);
        prefix = sign_prefix(v < 0, flags);
        pl = prefix != nullptr;
        // Negates in unsigned arithmetic, so that the most negative value, which has no positive
        // counterpart in int64_t, still gives the right digits.
        b = decimal_u64(v < 0 ? 0 - (uint64_t)v : (uint64_t)v, end);
        goto integer;
    }
    case 'u':
        b = decimal_u64(unsigned_value(cat, raw), end);
        goto integer;
    case 'o': {
        uint64_t v = unsigned_value(cat, raw);
        b = octal(v, end);
        // '#' gets its leading 0 by raising the precision to one more than the digit count: 8 has
        // the digits "10", so p becomes 3 and layout writes "010". Zero has no digits here and
        // ends up as a single "0".
        if ((flags & kAlt) && p < end - b + 1)
            p = (int)(end - b + 1);
        goto integer_nonzero_decided;
    }
    case 'p':
        // Pointers print like "%#x", and any given precision up to 8 is raised to 8 digits. A null
        // pointer without a precision prints as "0", since the prefix is left out for zero.
        flags |= kAlt;
        if (p >= 0 && (unsigned)p <= 8)
            p = 8;
        [[fallthrough]];
    default: {
        uint64_t v = unsigned_value(cat, raw);
        b = hex(v, end, conv == 'X' ? 0 : 0x20);
        if ((flags & kAlt) && v) {
            prefix = kPrefixes + (conv == 'X' ? 5 : 7);
            pl = 2;
        }
        goto integer_nonzero_decided;
    }
    }
integer:
    // decimal_u64 writes a '0' for zero where octal and hex write nothing. Removing it brings all
    // of them to the same form, in which b == end means zero, and the precision decides how many
    // zeros appear: one by default, none for "%.0d".
    if (b == end - 1 && *b == '0')
        b = end;  // the zero value has no digits of its own
integer_nonzero_decided:
    if (explicit_precision)
        flags &= ~kZero;
    else if (b == end && p < 1)
        p = 1;
    const char *body = b;
    int64_t len = end - b;
    return layout(out, flags, w, p, prefix, pl, len, room,
                  [&] { out.put_ascii(body, (size_t)len); });
}

// Character and string conversions (c C s S m).
template <class Char>
VELA_NOINLINE int64_t format_text(Sink<Char> &out, const Directive &s, ArgValue a, unsigned flags,
                                  int64_t w, int p, int64_t room, int saved_errno)
{
    // Text is padded with spaces even when the format has '0'.
    flags &= ~kZero;
    switch (s.conv) {
    case 'c': {
        if constexpr (sizeof(Char) == 1) {
            Char c = (Char)a.i;
            return layout(out, flags, w, 0, nullptr, 0, 1, room, [&] { out.put1(c); });
        } else {
            unsigned wc = widen_byte((int)a.i);
            if (wc == kWideEof) {
                set_errno(EILSEQ);
                return -2;
            }
            return layout(out, flags, w, 0, nullptr, 0, 1, room, [&] { out.put1((Char)wc); });
        }
    }
    case 'C': {
        wchar_t wc = (wchar_t)(uint32_t)a.i;
        if constexpr (sizeof(Char) == 1) {
            // A null wide character still prints as one byte. It cannot go through
            // format_wide_string, which would take it as the end of the string and write nothing.
            if (!wc)
                return layout(out, flags, w, 0, nullptr, 0, 1, room, [&] { out.put1(0); });
            wchar_t ws[2] = {wc, 0};
            return format_wide_string(out, ws, flags, w, INT_MAX, room);
        } else {
            return layout(out, flags, w, 0, nullptr, 0, 1, room, [&] { out.put1((Char)wc); });
        }
    }
    case 'm':
    case 's': {
        // Describes the errno saved on entry, not the current one, which the work done since may
        // have changed.
        const char *str = s.conv == 'm'
            ? message_for_locale(error_text(saved_errno), kLcMessages, self()->locale)
            : (const char *)(uintptr_t)a.i;
        if (!str)
            str = "(null)";
        if constexpr (sizeof(Char) == 1) {
            // One more than INT_MAX is enough to see that a string is too long without measuring
            // the rest of it.
            size_t len = bounded_length(str, p < 0 ? (size_t)INT_MAX + 1 : (size_t)p);
            if (len > INT_MAX)
                return -1;
            return layout(out, flags, w, 0, nullptr, 0, (int64_t)len, room,
                          [&] { out.put((const Char *)str, len); });
        } else {
            return format_multibyte_string(out, str, flags, w, p < 0 ? INT_MAX : p, room);
        }
    }
    case 'S': {
        const wchar_t *ws = (const wchar_t *)(uintptr_t)a.i;
        if (!ws)
            ws = L"(null)";
        if constexpr (sizeof(Char) == 1) {
            if (p == 0)
                return layout(out, flags, w, 0, nullptr, 0, 0, room, [] {});
            return format_wide_string(out, ws, flags, w, p < 0 ? INT_MAX : p, room);
        } else {
            size_t len = bounded_length(ws, p < 0 ? (size_t)INT_MAX + 1 : (size_t)p);
            if (len > INT_MAX)
                return -1;
            return layout(out, flags, w, 0, nullptr, 0, (int64_t)len, room,
                          [&] { out.put((const Char *)ws, len); });
        }
    }
    }
    return 0;
}

// One directive in output mode: the item length, -1 (EOVERFLOW) or -2
// (errno already set).
template <class Char>
int64_t convert(Sink<Char> &out, const Directive &s, ArgList &args, const Positional &pos, int count,
                int saved_errno)
{
    unsigned flags = s.flags;
    int64_t w = s.width;
    // Width, precision and value are taken in this order because the list holds them so; each take
    // may advance it.
    if (s.width_arg) {
        int v = (int)take(args, pos, s.width_arg, kCatInt).i;
        if (v < 0) {
            flags |= kLeft;
            // Negated in 64 bits because -INT_MIN does not fit an int. It becomes 2147483648 and
            // is refused by the next test.
            w = -(int64_t)v;
            if (w > INT_MAX)
                return -1;
        } else {
            w = v;
        }
    }
    int p = s.precision;
    if (s.precision_arg) {
        p = (int)take(args, pos, s.precision_arg, kCatInt).i;
        if (p < 0)
            p = -1;
    }
    // Stands after the width is read, since a negative '*' width sets kLeft too. layout and
    // Padding rely on the two flags not being set together.
    if (flags & kLeft)
        flags &= ~kZero;
    if (s.precision_overflow && is_numeric(s.conv))
        return -1;
    ArgValue a = s.cat == kCatNone ? ArgValue{0} : take(args, pos, s.position, s.cat);
    // What is left before the total passes INT_MAX. Each formatter returns -1 when its item is
    // longer, which keeps the sum in format_emit from overflowing.
    int64_t room = INT_MAX - (int64_t)count;
    switch (s.conv) {
    case 'd':
    case 'i':
    case 'u':
    case 'o':
    case 'x':
    case 'X':
    case 'p':
        return format_integer(out, s.conv, s.cat, a.i, flags, w, p, room);
    case 'c':
    case 'C':
    case 's':
    case 'S':
    case 'm':
        return format_text(out, s, a, flags, w, p, room, saved_errno);
    case 'n':
        store_count((void *)(uintptr_t)a.i, s.state, count);
        return 0;
    default:
        return format_float(out, a.f, flags, w, p, s.conv, room);
    }
}

// The most common directives with nothing but a conversion letter ("%d",
// "%u", "%x", "%s", "%c"): written without the general layout.
template <class Char>
int64_t convert_plain(Sink<Char> &out, const Directive &s, ArgList &args, const Positional &pos, int count,
                      int saved_errno)
{
    // Room for a sign and ten digits. That is enough because a plain directive has no length
    // modifier, so its integers are 32 bits.
    char buf[12];
    char *end = buf + sizeof buf, *b;
    switch (s.conv) {
    case 'd':
    case 'i': {
        // Reads the list directly, so format_emit must not call this for a positional format,
        // whose arguments have already been fetched.
        int v = va_arg(args.ap, int);
        b = decimal_u32(v < 0 ? 0u - (unsigned)v : (unsigned)v, end);
        if (v < 0)
            *--b = '-';
        break;
    }
    case 'u':
        b = decimal_u32(va_arg(args.ap, unsigned), end);
        break;
    case 'x':
    case 'X': {
        unsigned v = va_arg(args.ap, unsigned);
        b = v ? hex(v, end, s.conv == 'X' ? 0 : 0x20) : decimal_u32(0, end);
        break;
    }
    case 's':
        // The wide engine has to decode the string, so for it this case falls through to convert.
        // Nothing has been taken from the list at that point, and convert fetches the argument
        // itself.
        if constexpr (sizeof(Char) == 1) {
            const char *str = va_arg(args.ap, const char *);
            if (str) {
                size_t len = bounded_length(str, (size_t)INT_MAX + 1);
                if (len > (size_t)(INT_MAX - count))
                    return -1;
                out.put((const Char *)str, len);
                return (int64_t)len;
            }
            out.put_ascii("(null)", 6);
            return 6;
        }
        [[fallthrough]];
    default:
        return convert(out, s, args, pos, count, saved_errno);
    }
    int64_t len = end - b;
    if (len > INT_MAX - count)
        return -1;
    out.put_ascii(b, (size_t)len);
    return len;
}

} // namespace fmt

template <class Char> int format_scan(const Char *fmt, ArgList &args, Positional &pt)
{
    using namespace fmt;
    // A format may use positions or the plain order but not both. Each directive sets one of
    // these, or neither for a bare %m, and having both set is EINVAL.
    bool positional = false, sequential = false;
    pt.remembered = 0;
    for (const Char *p = fmt;;) {
        while (*p && *p != '%')
            p++;
        if (!*p)
            break;
        // Matches "%%" alone. Something like "%5%" goes to the parser, which has no cell for '%'
        // and fails.
        if (p[1] == '%') {
            p += 2;
            continue;
        }
        Directive s;
        const Char *q = p + 1;  // a copy whose address parse_directive may take
        int e = parse_directive(q, s);
        if (e)
            return (int)set_errno(e);
        p = q;
        // "%%" is not stored, and format_emit does not count it either, so the n-th stored entry
        // is the n-th directive in both passes.
        if (pt.remembered < kRememberedDirectives) {
            pt.directive[pt.remembered] = s;
            pt.after[pt.remembered++] = (uint32_t)(p - fmt);
        }
        if (s.precision_overflow && is_numeric(s.conv))
            return (int)set_errno(EOVERFLOW);
        if (s.cat == kCatNone && s.position)
            return (int)set_errno(EINVAL);
        if (s.width_arg == kFromNextArg || s.precision_arg == kFromNextArg ||
            (!s.position && s.cat != kCatNone))
            sequential = true;
        if (s.position || s.width_arg > 0 || s.precision_arg > 0) {
            if (!positional) {
                // The table is only needed, and so only cleared, once a
                // position appears.
                for (int i = 0; i <= kMaxPosition; i++)
                    pt.cat[i] = kCatInvalid;
                positional = true;
            }
            if (s.width_arg > 0)
                pt.cat[s.width_arg] = kCatInt;
            if (s.precision_arg > 0)
                pt.cat[s.precision_arg] = kCatInt;
            if (s.position)
                pt.cat[s.position] = s.cat;
        }
        if (positional && sequential)
            return (int)set_errno(EINVAL);
    }
    if (!positional)
        return 0;
    // Values must be fetched in position order with no gaps, because a skipped argument has no
    // known size to step over. In "%1$d %3$d" the loop stops at 2, and the next one finds 3 in use
    // and fails.
    int n = 1;
    for (; n <= kMaxPosition && pt.cat[n]; n++)
        pt.val[n] = fetch(args, pt.cat[n]);
    for (; n <= kMaxPosition; n++)
        if (pt.cat[n])
            return (int)set_errno(EINVAL);
    return 1;
}

template <class Char>
int format_emit(Sink<Char> &out, const Char *fmt, ArgList &args, const Positional &pos,
                bool positional, int saved_errno)
{
    using namespace fmt;
    int count = 0, index = 0;
    const Char *p = fmt;
    for (;;) {
        const Char *run = p;
        while (*p && *p != '%')
            p++;
        size_t n = (size_t)(p - run);
        // For "50%% off" the run is "50%": the first '%' is written along with the text, and p
        // then moves past both.
        bool percent = *p && p[1] == '%';  // "%%" writes one '%' as part of the run
        n += percent;
        if (n > (size_t)(INT_MAX - count))
            return (int)set_errno(EOVERFLOW);
        out.put(run, n);
        count += (int)n;
        // Checked after each write so that a failed sink ends the call early; errno is left alone
        // here.
        if (out.failed)
            return -1;
        if (percent) {
            p += 2;
            continue;
        }
        if (!*p)
            return count;
        Directive parsed;
        const Directive *d = &parsed;
        // The offset is measured from the start of the format, so p lands just past the directive.
        // Beyond the stored ones the text is parsed again, and the result is not checked because
        // format_scan has already accepted it.
        if (index < pos.remembered) {
            d = &pos.directive[index];
            p = fmt + pos.after[index++];
        } else {
            const Char *q = p + 1;
            parse_directive(q, parsed);
            p = q;
        }
        const Directive &s = *d;
        int64_t len = s.plain && !positional ? convert_plain(out, s, args, pos, count, saved_errno)
                                             : convert(out, s, args, pos, count, saved_errno);
        // -1 means the output would be too long and errno is set here. With -2 errno already holds
        // the cause and must not be overwritten.
        if (len < 0)
            return len == -1 ? (int)set_errno(EOVERFLOW) : -1;
        count += (int)len;
        if (out.failed)
            return -1;
    }
}

template <class Char> int format_all(Sink<Char> &out, const Char *fmt, va_list ap)
{
    // Read first, before anything below can change errno, for the sake of %m.
    int saved_errno = self()->errno_value;
    ArgList args;
    // The copy sits in a struct so that the helpers can take it by reference and all advance the
    // same list; the caller's ap stays where it was.
    va_copy(args.ap, ap);
    Positional pos;
    // Without positions the scan takes no arguments, so format_emit begins at the first one. With
    // positions it has taken them all and they are in `pos`. On failure nothing has been written.
    int r = format_scan(fmt, args, pos);
    if (r >= 0)
        r = format_emit(out, fmt, args, pos, r == 1, saved_errno);
    va_end(args.ap);
    return r;
}

} // namespace vela
