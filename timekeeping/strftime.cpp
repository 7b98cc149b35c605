// strftime and strftime_l.
#include "text/locale.h"
#include "timekeeping/format.h"
#include <locale.h>

namespace vela {

namespace {

// Widths past this are cut to it: the output is bounded by the buffer
// anyway, and the count must not overflow.
constexpr unsigned long kWidthMax = 1UL << 24;

// Bounded writer over the caller's buffer: len never passes cap, and full is set only when a
// character had to be dropped, so output that fits exactly still succeeds.
struct Out {
    char *s;
    size_t cap;     // characters that fit before the terminator
    size_t len = 0;
    bool full = false;

    void put(char c)
    {
        if (len == cap)
            full = true;
        else
            s[len++] = c;
    }
    void put(const char *p, size_t n)
    {
        size_t room = cap - len;
        if (n > room) {
            n = room;
            full = true;
        }
        __builtin_memcpy(s + len, p, n);
        len += n;
    }
};

} // namespace

size_t format_time(char *s, size_t n, const char *fmt, const struct tm *tm, const LocaleRecord *loc,
                   int depth)
{
    // Without room even for the terminator nothing is written, and n - 1 below would wrap.
    if (n == 0)
        return 0;
    Out out{s, n - 1};
    bool failed = false;
    for (const char *f = fmt; *f && !out.full; f++) {
        if (*f != '%') {
            out.put(*f);
            continue;
        }
        f++;
        Pad pad = kPadDefault;
        if (*f == '-' || *f == '_' || *f == '0')
            pad = (Pad)*f++;
        // A plus counts as a width of 1, so %+Y also enters the sign and fill step below.
        bool plus = *f == '+';
        if (plus)
            f++;
        bool has_width = plus;
        unsigned long width = plus ? 1 : 0;
        if (*f >= '1' && *f <= '9') {
            has_width = true;
            width = 0;
            for (; *f >= '0' && *f <= '9'; f++)
                width = width >= kWidthMax ? kWidthMax : width * 10 + (unsigned)(*f - '0');
        }
        if (*f == 'E' || *f == 'O')
            f++;
        char scratch[kPieceMax];
        size_t len;
        const char *piece = time_piece(*f, tm, loc, pad, scratch, &len, depth);
        // A format ending in a bare % gets here with letter 0; leaving the loop keeps f++ from
        // stepping past the terminator.
        if (!piece) {
            failed = true;
            break;
        }
        // Sign and leading zeros are taken off and put back to suit the width: 2024 under %+5Y has
        // length 4 and fill 1, which makes 5 places, so the plus takes the fill and the result is
        // +2024.
        if (has_width && (*f == 'C' || *f == 'F' || *f == 'G' || *f == 'Y')) {
            const char *end = piece + len;
            if (piece < end && (*piece == '+' || *piece == '-'))
                piece++;
            while (end - piece > 1 && *piece == '0')
                piece++;
            len = (size_t)(end - piece);
            unsigned long fill = width > len ? width - len : 0;
            // The sign comes from tm_year because the piece may lack it: year -50 has century 0,
            // printed 00.
            if (tm->tm_year < -1900) {
                out.put('-');
                fill -= fill > 0;
            } else if (plus && len + fill >= (*f == 'C' ? 3u : 5u)) {
                out.put('+');
                fill -= fill > 0;
            }
            while (fill-- && !out.full)
                out.put('0');
        }
        out.put(piece, len);
    }
    // Output cut short is still terminated, though the result is 0.
    if (out.full || failed) {
        s[out.len] = 0;
        return 0;
    }
    s[out.len] = 0;
    return out.len;
}

} // namespace vela

using namespace vela;

VELA_EXPORT size_t strftime_l(char *__restrict s, size_t n, const char *__restrict fmt,
                              const struct tm *__restrict tm, locale_t loc)
{
    return format_time(s, n, fmt, tm, record_of(loc));
}
VELA_ALIAS(strftime_l, __strftime_l);

VELA_EXPORT size_t strftime(char *__restrict s, size_t n, const char *__restrict fmt,
                            const struct tm *__restrict tm)
{
    return format_time(s, n, fmt, tm, self()->locale);
}
