// The wide scanf engine.
//
// Directives, sizes, positional arguments and results are those of the
// narrow engine.  Characters come from the stream as wide characters
// (fgetwc, pushed back with ungetwc) and white space is iswspace.  %c, %s
// and %[ match wide characters against the format's own wide set; narrow
// destinations receive each character converted with wcrtomb.  Numbers
// are handed to the narrow engine on the same stream, with a small narrow
// format that also reports how many characters it consumed.
#include "streams/input/wide_deps.h"
#include "streams/input/scan_format.h"
#include "streams/wide.h"
#include <stdlib.h>

namespace vela {
namespace {

inline unsigned wide_get(File *f) { return fgetwc_unlocked_internal(f); }
inline void wide_unget(unsigned c, File *f)
{
    if (c != kWideEof)
        ungetwc_unlocked(c, f);
}

// Whether c is in the %[ set written between set and end (after any '^'):
// a leading ']' or '-' is literal, "a-b" with a < b is a range.
bool in_set(const wchar_t *set, const wchar_t *end, wchar_t c)
{
    const wchar_t *p = set;
    if (p < end && (*p == ']' || *p == '-')) {
        if (c == *p)
            return true;
        p++;
    }
    for (; p < end; p++) {
        if (*p == '-' && p > set && p + 1 < end && p[-1] < p[1]) {
            if (c >= p[-1] && c <= p[1])
                return true;
            p++;
            continue;
        }
        if (c == *p)
            return true;
    }
    return false;
}

int narrow_scan(File *f, const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    int r = scan_format(f, (const unsigned char *)fmt, ap);
    va_end(ap);
    return r;
}

constexpr size_t kFirstAllocation = 31;
constexpr size_t kMbMax = 4;  // the longest multibyte character

} // namespace

int scan_format_wide(File *f, const wchar_t *p, va_list ap)
{
    va_list start;
    va_copy(start, ap);
    int matches = 0;
    long long pos = 0;
    char *s = nullptr;
    wchar_t *wcs = nullptr;
    bool alloc = false;
    unsigned c;

    fwide_unlocked(f, 1);

    for (; *p; p++) {
        alloc = false;
        s = nullptr;
        wcs = nullptr;

        if (iswspace((wint_t)*p)) {
            while (iswspace((wint_t)p[1]))
                p++;
            while (iswspace(c = wide_get(f)))
                pos++;
            wide_unget(c, f);
            continue;
        }
        if (*p != '%' || p[1] == '%') {
            if (*p == '%') {
                p++;
                while (iswspace(c = wide_get(f)))
                    pos++;
            } else {
                c = wide_get(f);
            }
            if (c != (unsigned)*p) {
                wide_unget(c, f);
                if (c == kWideEof)
                    goto input_fail;
                goto match_fail;
            }
            pos++;
            continue;
        }

        p++;
        long target = parse_target(p);
        if (target == kBadTarget)
            goto fmt_fail;
        void *dest = target == kNoAssignment ? nullptr
                     : target == kNextArgument ? va_arg(ap, void *)
                                               : positional_arg(start, (unsigned)target);
        ConversionSpec directive;
        if (!parse_spec(p, directive))
            goto fmt_fail;
        alloc = directive.allocate && dest;
        int size = directive.size;
        int width = (int)directive.width;
        wchar_t t = (wchar_t)directive.conv;

        switch (t) {
        case 'c':
        case '[':
            break;
        case 'n':
            store_int(dest, size, (unsigned long long)pos);
            continue;
        default:
            while (iswspace(c = wide_get(f)))
                pos++;
            wide_unget(c, f);
        }

        switch (t) {
        case 'c':
        case 's':
        case '[': {
            const wchar_t *set = nullptr, *set_end = nullptr;
            bool invert = false;
            if (t == 'c') {
                if (width < 1)
                    width = 1;
            } else {
                if (width < 1)
                    width = -1;  // no limit
                if (t == '[') {
                    if (*++p == '^') {
                        p++;
                        invert = true;
                    }
                    set = p;
                    if (*p == ']' || *p == '-')
                        p++;
                    while (*p && *p != ']')
                        p++;
                    if (!*p)
                        goto fmt_fail;
                    set_end = p;
                }
            }

            size_t i = 0, k = t == 'c' ? (size_t)width + 1 : kFirstAllocation;
            if (size == kSizeLong) {
                if (alloc) {
                    wcs = (wchar_t *)malloc(k * sizeof *wcs);
                    if (!wcs)
                        goto alloc_fail;
                } else {
                    wcs = (wchar_t *)dest;
                }
            } else {
                if (alloc) {
                    k = k < kMbMax + 1 ? kMbMax + 1 : k;
                    s = (char *)malloc(k);
                    if (!s)
                        goto alloc_fail;
                } else {
                    s = (char *)dest;
                }
            }

            bool got = false;
            while (width) {
                c = wide_get(f);
                if (c == kWideEof)
                    break;
                bool member = t == 'c' ? true : t == 's' ? !iswspace(c) : in_set(set, set_end, (wchar_t)c) != invert;
                if (!member) {
                    wide_unget(c, f);
                    break;
                }
                got = true;
                pos++;
                if (width > 0)
                    width--;
                if (size == kSizeLong) {
                    if (wcs) {
                        wcs[i++] = (wchar_t)c;
                        if (alloc && i == k) {
                            k += k + 1;
                            wchar_t *grown = (wchar_t *)realloc(wcs, k * sizeof *wcs);
                            if (!grown)
                                goto alloc_fail;
                            wcs = grown;
                        }
                    }
                } else if (s) {
                    if (alloc && k - i < kMbMax + 1) {
                        k += k + 1;
                        char *grown = (char *)realloc(s, k);
                        if (!grown)
                            goto alloc_fail;
                        s = grown;
                    }
                    size_t l = wcrtomb(s + i, (wchar_t)c, nullptr);
                    if (l == (size_t)-1)
                        goto input_fail;
                    i += l;
                }
            }
            if (!got || (t == 'c' && width))
                goto match_fail;
            if (alloc) {
                if (size == kSizeLong)
                    *(wchar_t **)dest = wcs;
                else
                    *(char **)dest = s;
            }
            if (t != 'c') {
                if (wcs)
                    wcs[i] = 0;
                if (s)
                    s[i] = 0;
            }
            break;
        }
        default: {
            // "%" "*" width size conversion "%lln": at most 22 bytes.
            char tmp[24], *q = tmp;
            *q++ = '%';
            if (!dest)
                *q++ = '*';
            if (width > 0) {
                char d[12], *e = d + sizeof d;
                for (unsigned w = (unsigned)width; w; w /= 10)
                    *--e = (char)('0' + w % 10);
                while (e < d + sizeof d)
                    *q++ = *e++;
            }
            static constexpr char kSizes[][3] = {"hh", "h", "", "l", "L", "ll"};
            for (const char *z = kSizes[size + 2]; *z; z++)
                *q++ = *z;
            *q++ = (char)t;
            for (const char *z = "%lln"; *z; z++)
                *q++ = *z;
            *q = 0;
            long long cnt = 0;
            int r = dest ? narrow_scan(f, tmp, dest, &cnt) : narrow_scan(f, tmp, &cnt);
            if (r == -1)
                goto input_fail;
            if (!cnt)
                goto match_fail;
            pos += cnt;
            break;
        }
        }
        if (dest)
            matches++;
    }
    if (0) {
    fmt_fail:
    alloc_fail:
    input_fail:
        if (!matches)
            matches--;
    match_fail:
        if (alloc) {
            free(s);
            free(wcs);
        }
    }
    va_end(start);
    return matches;
}

int scan_format_wide_locked(File *f, const wchar_t *fmt, va_list ap)
{
    StreamGuard guard(f);
    return scan_format_wide(f, fmt, ap);
}

} // namespace vela

