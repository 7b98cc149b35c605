// strfmon: monetary values are formatted the same in every locale, as
// plain fixed-point numbers.

#include "runtime/syscall.h"
#include "streams/output/printf.h"
#include <errno.h>
#include <monetary.h>
#include <stdarg.h>

namespace vela {
namespace {

// Copies literal text and turns each conversion into one "%*.*f" print of a double. format_money
// reads flags, width, '#' digits and '.' digits in that order, and serves both entry points;
// strfmon_l ignores its locale. The text and its final NUL must fit in max bytes, or the call
// fails with E2BIG.
int print(char *s, size_t n, const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    int r = string_printf(s, n, fmt, ap);
    va_end(ap);
    return r;
}

size_t decimal(const char *&f)
{
    size_t v = 0;
    // The bound is tested before each multiply, so v ends at 999999 at most and the later casts to
    // int cannot overflow.
    while (*f >= '0' && *f <= '9' && v < 100000)
        v = v * 10 + (size_t)(*f++ - '0');
    return v;
}

ssize_t format_money(char *s, size_t max, const char *f, va_list ap)
{
    char *d = s, *end = s + max;
    while (*f) {
        if (d == end)
            return set_errno(E2BIG);
        if (*f != '%' || f[1] == '%') {
            *d++ = *f;
            f += *f == '%' ? 2 : 1;
            continue;
        }
        f++;
        bool left = false;
        for (;; f++) {
            if (*f == '=' && f[1])
                f++;                     // the fill character is not used
            else if (*f == '-')
                left = true;
            else if (*f != '!' && *f != '(' && *f != '+' && *f != '^')
                break;
        }
        size_t width = decimal(f), lp = 0, rp = 2;
        if (*f == '#') {
            f++;
            lp = decimal(f);
        }
        if (*f == '.') {
            f++;
            rp = decimal(f);
        }
        if (*f)
            f++;                         // 'i' or 'n': the same here
        // Left digits, the point and right digits: "%#5n" gives 5 + 1 + 2 = 8, so 1234.5 prints as
        // " 1234.50".
        size_t w = lp + 1 + rp;
        if (!left && width > w)
            w = width;
        int r = print(d, (size_t)(end - d), "%*.*f", (int)w, (int)rp, va_arg(ap, double));
        // A result equal to the space left is also too long, because the NUL took the last byte.
        if (r < 0 || (size_t)r >= (size_t)(end - d))
            return set_errno(E2BIG);
        d += r;
    }
    if (d == end)
        return set_errno(E2BIG);
    *d = 0;
    return d - s;
}

} // namespace
} // namespace vela

VELA_EXPORT ssize_t strfmon(char *s, size_t max, const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    ssize_t r = vela::format_money(s, max, fmt, ap);
    va_end(ap);
    return r;
}

VELA_EXPORT ssize_t strfmon_l(char *s, size_t max, locale_t, const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    ssize_t r = vela::format_money(s, max, fmt, ap);
    va_end(ap);
    return r;
}
