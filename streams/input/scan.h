// The number scanners and the bounded look-ahead they read through.
//
// Every number parser of the library (strtol, strtod, their wide and
// legacy relatives, scanf) runs one of three scanners over a stream:
//
//   scan_integer   an integer in a given base, clamped against a limit
//   scan_exponent  the decimal exponent after 'e' or 'p'
//   scan_float     a decimal or hexadecimal float, "inf", "nan(...)"
//
// They read with scan_get and push back with scan_unget.  A limit set with
// scan_limit bounds how many characters may be consumed (a scanf field
// width), and scan_consumed tells how many were.  The state lives in the
// stream's shend, shlim and shcnt fields:
//
//   shlim  0: no limit; n > 0: at most n characters; -1: the end of input
//          or the limit has been hit, and nothing more is pushed back
//   shcnt  consumed = shcnt + (rpos - buf), so consumption is counted
//          without touching a counter per character
//   shend  bytes below it may be taken straight from the buffer
//
// The string functions (strtol, strtod) run the same scanners over a plain
// pointer instead (scan_cursor.h): the terminating NUL stops every number,
// so nothing is refilled or copied.
//
// "pok" (partial OK) is the strto* mode: on a partial match such as "1e+"
// the longest valid prefix is taken.  scanf passes pok = 0 and gets a
// failure instead.
#pragma once

#include "runtime/base.h"
#include "streams/file.h"

namespace vela __attribute__((visibility("hidden"))) {

// Bounds the characters the scanners may consume from now on (0: none)
// and restarts the consumed count at 0.
inline void scan_limit(File *f, long long lim)
{
    f->shlim = lim;
    f->shcnt = f->buf - f->rpos;
    uintptr_t avail = (uintptr_t)f->rend - (uintptr_t)f->rpos;
    f->shend = (lim && avail > (unsigned long long)lim) ? f->rpos + lim : f->rend;
}

// The slow path of scan_get: refills through the stream's read operation.
int scan_refill(File *f);

inline int scan_get(File *f)
{
    return f->rpos < f->shend ? *f->rpos++ : scan_refill(f);
}

// Pushes back the character just read; nothing after the end was hit (an
// EOF was never taken from the buffer).
inline void scan_unget(File *f)
{
    if (f->shlim >= 0)
        f->rpos--;
}

inline long long scan_consumed(const File *f) { return f->shcnt + (f->rpos - f->buf); }

// ' ' and '\t' to '\r': the white space of the C locale, which is the only
// white space number parsing knows.
inline bool scan_space(int c) { return c == ' ' || (unsigned)c - '\t' < 5; }

// Integer limits (the magnitude a result may reach).
constexpr unsigned long long kLimitU64 = ~0ULL;
constexpr unsigned long long kLimitS64 = 1ULL << 63;
constexpr unsigned long long kLimitU32 = 0xffffffffULL;
constexpr unsigned long long kLimitS32 = 1ULL << 31;

// Reads an integer in base (0: by prefix, else 2 to 36).  A value beyond
// lim is clamped with ERANGE as strtol and friends require: an even lim is
// the magnitude of a signed minimum (lim - 1 for positive input), an odd
// lim an unsigned maximum.  The result is in two's complement.  EINVAL for
// a bad base or no digits (then nothing counts as consumed).
unsigned long long scan_integer(File *f, unsigned base, int pok, unsigned long long lim);

// The integer scanner straight over a NUL-terminated string (strtol and
// friends): the same algorithm without the stream's look-ahead
// bookkeeping.  *consumed is the count of characters taken.
unsigned long long scan_integer_string(const char *s, unsigned base, unsigned long long lim, size_t *consumed);

// Reads an optional sign and decimal digits; kNoExponent when there are
// none.  Values too large to matter saturate.
constexpr long long kNoExponent = -0x7fffffffffffffffLL - 1;
long long scan_exponent(File *f, int pok);

// Float formats of scan_float.
enum FloatFormat : int { kFloatFormat = 0, kDoubleFormat = 1, kLongDoubleFormat = 2 };

// Reads a float and rounds it once, in the current rounding mode, to the
// format.  The result is a double (exactly representable in the format,
// except that an overflowed float is left for the conversion to float to
// turn into infinity or FLT_MAX as the rounding mode says).
double scan_float(File *f, int format, int pok);

// The float scanner straight over a NUL-terminated string, in strtod's
// partial-match mode; *consumed is the count of characters taken.
double scan_float_string(const char *s, int format, size_t *consumed);

} // namespace vela
