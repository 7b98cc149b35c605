// The narrow scanf engine.
//
// Each directive reads through the number scanners' look-ahead: a
// conversion sets the field width as the scan limit, so the scanners and
// the string loops below stop at the width without counting characters
// themselves, and the consumed count tells how far the field went.
#include "streams/input/scan.h"
#include "streams/input/scan_format.h"
#include "streams/input/wide_deps.h"
#include <stdlib.h>

namespace vela {
namespace {

// Skips input white space and counts it into pos.
inline void skip_space(File *f, long long &pos)
{
    scan_limit(f, 0);
    while (scan_space(scan_get(f)))
        ;
    scan_unget(f);
    pos += scan_consumed(f);
}

// The first allocation of an %m buffer: 31 units, or the width and a
// terminator for %c; grown to 2k + 1 units whenever full.
constexpr size_t kFirstAllocation = 31;

} // namespace

int scan_format(File *f, const unsigned char *p, va_list ap)
{
    va_list start;
    va_copy(start, ap);
    int matches = 0;
    long long pos = 0;
    unsigned char set[257];  // by character + 1; set[0] is EOF, never in it
    char *s = nullptr;
    wchar_t *wcs = nullptr;
    bool alloc = false;

    if (!f->rpos)
        to_read(f);
    if (!f->rpos)
        goto input_fail;

    for (; *p; p++) {
        alloc = false;
        s = nullptr;
        wcs = nullptr;

        if (scan_space(*p)) {
            while (scan_space(p[1]))
                p++;
            skip_space(f, pos);
            continue;
        }
        if (*p != '%' || p[1] == '%') {
            int c;
            scan_limit(f, 0);
            if (*p == '%') {
                p++;
                while (scan_space(c = scan_get(f)))
                    ;
            } else {
                c = scan_get(f);
            }
            if (c != *p) {
                scan_unget(f);
                if (c < 0)
                    goto input_fail;
                goto match_fail;
            }
            pos += scan_consumed(f);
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
        long long width = directive.width;
        int t = directive.conv;

        switch (t) {
        case 'c':
            if (width < 1)
                width = 1;
            break;
        case '[':
            break;
        case 'n':
            store_int(dest, size, (unsigned long long)pos);
            continue;
        case 'd': case 'i': case 'o': case 'u': case 'x': case 'X': case 'p':
        case 'a': case 'e': case 'f': case 'g': case 'A': case 'E': case 'F': case 'G':
        case 's':
            skip_space(f, pos);
            break;
        default:
            goto fmt_fail;
        }

        scan_limit(f, width);
        if (scan_get(f) < 0)
            goto input_fail;
        scan_unget(f);

        switch (t) {
        case 's':
        case 'c':
        case '[': {
            if (t == 'c' || t == 's') {
                __builtin_memset(set, 1, sizeof set);
                set[0] = 0;
                if (t == 's') {
                    set[1 + ' '] = 0;
                    for (int c = '\t'; c <= '\r'; c++)
                        set[1 + c] = 0;
                }
            } else {
                unsigned char invert = 0;
                if (*++p == '^') {
                    p++;
                    invert = 1;
                }
                __builtin_memset(set, invert, sizeof set);
                set[0] = 0;
                unsigned char in = (unsigned char)(1 - invert);
                if (*p == '-' || *p == ']')
                    set[1 + *p++] = in;
                for (; *p != ']'; p++) {
                    if (!*p)
                        goto fmt_fail;
                    // "a-b" with a < b is a range; otherwise '-' is itself.
                    if (*p == '-' && p[1] && p[1] != ']' && p[-1] < p[1]) {
                        for (int c = p[-1]; c < p[1]; c++)
                            set[1 + c] = in;
                        p++;
                    }
                    set[1 + *p] = in;
                }
            }

            size_t i = 0, k = 0;
            int c;
            if (size == kSizeLong) {
                MbState st{};
                if (alloc) {
                    k = t == 'c' ? (size_t)width + 1 : kFirstAllocation;
                    wcs = (wchar_t *)malloc(k * sizeof *wcs);
                    if (!wcs)
                        goto alloc_fail;
                } else {
                    wcs = (wchar_t *)dest;
                }
                while (set[(c = scan_get(f)) + 1]) {
                    char b = (char)c;
                    wchar_t wc;
                    size_t r = mbrtowc(&wc, &b, 1, &st);
                    if (r == (size_t)-1)
                        goto input_fail;
                    if (r == (size_t)-2)
                        continue;
                    if (wcs)
                        wcs[i++] = wc;
                    if (alloc && i == k) {
                        k += k + 1;
                        wchar_t *grown = (wchar_t *)realloc(wcs, k * sizeof *wcs);
                        if (!grown)
                            goto alloc_fail;
                        wcs = grown;
                    }
                }
                if (!mbsinit(&st))
                    goto input_fail;
            } else if (alloc) {
                k = t == 'c' ? (size_t)width + 1 : kFirstAllocation;
                s = (char *)malloc(k);
                if (!s)
                    goto alloc_fail;
                while (set[(c = scan_get(f)) + 1]) {
                    s[i++] = (char)c;
                    if (i == k) {
                        k += k + 1;
                        char *grown = (char *)realloc(s, k);
                        if (!grown)
                            goto alloc_fail;
                        s = grown;
                    }
                }
            } else if ((s = (char *)dest)) {
                while (set[(c = scan_get(f)) + 1])
                    s[i++] = (char)c;
            } else {
                while (set[scan_get(f) + 1])
                    ;
            }
            scan_unget(f);
            long long got = scan_consumed(f);
            if (!got || (t == 'c' && got != width))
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
        case 'p':
        case 'X':
        case 'x':
        case 'o':
        case 'd':
        case 'u':
        case 'i': {
            unsigned base = t == 'd' || t == 'u' ? 10 : t == 'o' ? 8 : t == 'i' ? 0 : 16;
            unsigned long long x = scan_integer(f, base, 0, kLimitU64);
            if (!scan_consumed(f))
                goto match_fail;
            if (t == 'p') {
                if (dest)
                    *(void **)dest = (void *)(uintptr_t)x;
            } else {
                store_int(dest, size, x);
            }
            break;
        }
        default: {  // a e f g A E F G
            int format = size == kSizeLong ? kDoubleFormat
                         : size == kSizeLongDouble || size == kSizeLongLong ? kLongDoubleFormat
                                                                             : kFloatFormat;
            double y = scan_float(f, format, 0);
            if (!scan_consumed(f))
                goto match_fail;
            if (dest) {
                if (format == kFloatFormat)
                    *(float *)dest = (float)y;
                else if (format == kDoubleFormat)
                    *(double *)dest = y;
                else
                    *(long double *)dest = y;
            }
            break;
        }
        }

        pos += scan_consumed(f);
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

int scan_format_locked(File *f, const unsigned char *fmt, va_list ap)
{
    StreamGuard guard(f);
    return scan_format(f, fmt, ap);
}

} // namespace vela
