// wcsftime and wcsftime_l: strftime's conversions over a wide format, each
// piece turned into wide characters by the multibyte conversion.
#include "text/locale.h"
#include "timekeeping/format.h"
#include <locale.h>
#include <stdlib.h>
#include <wchar.h>

namespace vela {

namespace {

// A width sticks at this cap while its digits are read: the largest value below it times ten plus
// nine is 167772159, so the arithmetic can't overflow.
constexpr unsigned long kWidthMax = 1UL << 24;

// Returns the count of wide characters without the terminator, or 0 when the text doesn't fit or a
// conversion fails; s then holds a terminated partial text, except for n == 0, where nothing is
// written.
size_t format_wide(wchar_t *s, size_t n, const wchar_t *fmt, const struct tm *tm,
                   const LocaleRecord *loc)
{
    if (n == 0)
        return 0;
    size_t len = 0, cap = n - 1;
    bool full = false, failed = false;
    // An exact fit isn't full: only a character beyond cap sets the flag, so n - 1 characters
    // still succeed.
    auto put = [&](wchar_t c) {
        if (len == cap)
            full = true;
        else
            s[len++] = c;
    };
    for (const wchar_t *f = fmt; *f && !full; f++) {
        if (*f != L'%') {
            put(*f);
            continue;
        }
        f++;
        Pad pad = kPadDefault;
        if (*f == L'-' || *f == L'_' || *f == L'0')
            pad = (Pad)*f++;
        bool plus = *f == L'+';
        if (plus)
            f++;
        // A bare '+' counts as width 1, which adds no zeros but still sends the year conversions
        // through the sign handling below.
        bool has_width = plus;
        unsigned long width = plus ? 1 : 0;
        if (*f >= L'1' && *f <= L'9') {
            has_width = true;
            width = 0;
            for (; *f >= L'0' && *f <= L'9'; f++)
                width = width >= kWidthMax ? kWidthMax : width * 10 + (unsigned)(*f - L'0');
        }
        if (*f == L'E' || *f == L'O')
            f++;
        char scratch[kPieceMax];
        size_t plen;
        // The unsigned test also turns away negative wide characters before the narrowing to int.
        const char *piece = (unsigned)*f < 0x80 ? time_piece((int)*f, tm, loc, pad, scratch, &plen, 0)
                                                : nullptr;
        if (!piece) {
            failed = true;
            break;
        }
        // Pieces in scratch are not terminated (they are at most 99 bytes
        // long); the others are strings.
        if (piece == scratch)
            scratch[plen] = 0;
        wchar_t wide[kPieceMax];
        size_t wlen = mbstowcs(wide, piece, kPieceMax - 1);
        if (wlen == (size_t)-1) {
            failed = true;
            break;
        }
        const wchar_t *w = wide;
        if (has_width && (*f == L'C' || *f == L'F' || *f == L'G' || *f == L'Y')) {
            const wchar_t *end = wide + wlen;
            // Strips the piece's own sign and leading zeros but keeps the last character, so a
            // lone "0" survives.
            if (w < end && (*w == L'+' || *w == L'-' || (*w == L'0' && end - w > 1)))
                w++;
            while (end - w > 1 && *w == L'0')
                w++;
            wlen = (size_t)(end - w);
            unsigned long fill = width > wlen ? width - wlen : 0;
            // The sign uses one column of the padding: "%+7Y" with tm_year 8100 has digits "10000"
            // and fill 2, giving "+010000".
            if ((plus && tm->tm_year >= 8100) || tm->tm_year <= -1901) {
                put(tm->tm_year <= -1901 ? L'-' : L'+');
                // Subtracts only from a nonzero fill, since an unsigned wrap would pad until the
                // buffer is full.
                fill -= fill > 0;
            }
            while (fill-- && !full)
                put(L'0');
        }
        for (size_t i = 0; i < wlen && !full; i++)
            put(w[i]);
    }
    s[len] = 0;
    return full || failed ? 0 : len;
}

} // namespace

} // namespace vela

using namespace vela;

VELA_EXPORT size_t __wcsftime_l(wchar_t *__restrict s, size_t n, const wchar_t *__restrict fmt,
                                const struct tm *__restrict tm, locale_t loc)
{
    return format_wide(s, n, fmt, tm, record_of(loc));
}
VELA_ALIAS(__wcsftime_l, wcsftime_l);

// Uses the calling thread's current locale.
VELA_EXPORT size_t wcsftime(wchar_t *__restrict s, size_t n, const wchar_t *__restrict fmt,
                            const struct tm *__restrict tm)
{
    return format_wide(s, n, fmt, tm, self()->locale);
}
