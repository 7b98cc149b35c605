// The scanf directive loop, one template over the character source: the
// narrow engine reads bytes (ScanSource<unsigned char>, scan_format.cpp),
// the wide one wide characters (ScanSource<wchar_t>, scan_format_wide.cpp).
//
// Each directive reads through a field of its source: a conversion sets
// the field width as the field's limit, so the loops below stop at the
// width without counting characters themselves, and the field's consumed
// count tells how far it went.  Numbers are read by the number scanners
// straight from the stream's bytes, for the wide engine too: a wide
// stream's buffer holds the multibyte text, in which every character of a
// number is the ASCII byte of the same value (and no byte of another
// character is), and wide pushback puts the multibyte form back in front
// of the read position.
//
// ScanSource<Char> provides:
//   kBytes               whether its characters are the stream's bytes
//                        (then a number's field is the same as text's)
//   kMaxUnits            the most bytes one character makes in a narrow
//                        destination (%s, %c, %[ without 'l')
//   File *f              the stream
//   begin()              readies the stream for reading; false on failure
//   space(c)             white space, of the format and of the input
//   field(lim)           starts a field of at most lim characters (0: no
//                        limit) and restarts the consumed count at 0
//   get()                the field's next character, -1 at the field's or
//                        the input's end (and from then on)
//   unget()              pushes back the character just read (nothing
//                        after -1)
//   consumed()           characters taken in the current field
//   Set                  the characters a %c, %s or %[ accepts:
//                        parse(conv, p) (p on the '[' of %[, left on its
//                        ']'; false for a set without one), contains(c)
//   to_narrow(out, c)    c into a narrow destination: bytes stored, or
//                        (size_t)-1 when it has no multibyte form
//   to_wide(c, &wc, st)  c toward a wide destination, with mbrtowc's
//                        results: (size_t)-2 for a byte of an incomplete
//                        character, (size_t)-1 for an invalid sequence,
//                        else *wc is made; complete(st) at the field's end
#pragma once

#include "streams/input/scan.h"
#include "streams/input/scan_format.h"
#include "streams/input/wide_deps.h"
#include <stdlib.h>

namespace vela __attribute__((visibility("hidden"))) {

// The first allocation of an %m buffer: 31 units, or the width and a
// terminator for %c; grown to 2k + 1 units whenever the next character
// might not fit in front of the terminator.
constexpr size_t kFirstAllocation = 31;

template <class Char> struct ScanSource;

template <class Char> int scan_format(File *f, const Char *p, va_list ap)
{
    using Source = ScanSource<Char>;
    using Set = typename Source::Set;
    Source in{f};
    va_list start;
    va_copy(start, ap);
    int matches = 0;
    long long pos = 0;
    Set set;
    char *s = nullptr;
    wchar_t *wcs = nullptr;
    bool alloc = false;

    if (!in.begin())
        goto input_fail;

    for (; *p; p++) {
        alloc = false;
        s = nullptr;
        wcs = nullptr;

        if (Source::space(*p)) {
            while (Source::space(p[1]))
                p++;
            in.field(0);
            while (Source::space(in.get()))
                ;
            in.unget();
            pos += in.consumed();
            continue;
        }
        if (*p != '%' || p[1] == '%') {
            int c;
            in.field(0);
            if (*p == '%') {
                p++;
                while (Source::space(c = in.get()))
                    ;
            } else {
                c = in.get();
            }
            if (c != (int)*p) {
                in.unget();
                if (c < 0)
                    goto input_fail;
                goto match_fail;
            }
            pos += in.consumed();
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
            in.field(0);
            while (Source::space(in.get()))
                ;
            in.unget();
            pos += in.consumed();
            break;
        default:
            goto fmt_fail;
        }

        // The field: the source's characters for text, the stream's bytes
        // for a number (one and the same for a source of bytes).
        bool text = t == 's' || t == 'c' || t == '[';
        if (Source::kBytes || text) {
            in.field(width);
            if (in.get() < 0)
                goto input_fail;
            in.unget();
        } else {
            scan_limit(in.f, width);
            if (scan_get(in.f) < 0)
                goto input_fail;
            scan_unget(in.f);
        }

        switch (t) {
        case 's':
        case 'c':
        case '[': {
            if (!set.parse(t, p))
                goto fmt_fail;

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
                while (set.contains(c = in.get())) {
                    wchar_t wc;
                    size_t r = Source::to_wide(c, &wc, &st);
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
                if (!Source::complete(&st))
                    goto input_fail;
            } else if (alloc) {
                // Room for one more character and the terminator before each.
                constexpr size_t kRoom = Source::kMaxUnits + 1;
                k = t == 'c' ? (size_t)width + 1 : kFirstAllocation;
                k = k < kRoom ? kRoom : k;
                s = (char *)malloc(k);
                if (!s)
                    goto alloc_fail;
                while (set.contains(c = in.get())) {
                    if (k - i < kRoom) {
                        k += k + 1;
                        char *grown = (char *)realloc(s, k);
                        if (!grown)
                            goto alloc_fail;
                        s = grown;
                    }
                    size_t l = Source::to_narrow(s + i, c);
                    if (l == (size_t)-1)
                        goto input_fail;
                    i += l;
                }
            } else if ((s = (char *)dest)) {
                while (set.contains(c = in.get())) {
                    if constexpr (Source::kBytes) {
                        s[i++] = (char)c;
                    } else {
                        size_t l = Source::to_narrow(s + i, c);
                        if (l == (size_t)-1)
                            goto input_fail;
                        i += l;
                    }
                }
            } else {
                while (set.contains(in.get()))
                    ;
            }
            in.unget();
            long long got = in.consumed();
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
            unsigned long long x = scan_integer(in.f, base, 0, kLimitU64);
            if (!scan_consumed(in.f))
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
            double y = scan_float(in.f, format, 0);
            if (!scan_consumed(in.f))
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

        pos += Source::kBytes || text ? in.consumed() : scan_consumed(in.f);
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

template <class Char> int scan_format_locked(File *f, const Char *fmt, va_list ap)
{
    StreamGuard guard(f);
    return scan_format(f, fmt, ap);
}

} // namespace vela
