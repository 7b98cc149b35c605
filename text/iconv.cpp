// iconv_open, iconv and iconv_close: conversion between the built-in
// charsets of text/charset.h.
//
// Every step decodes one character of the source into a code point and at
// once encodes it into the target; nothing is buffered, so the pointers
// always stand between characters and an error leaves them at the start of
// the character that caused it.  A character the target cannot represent
// is written as "*" and counted: the count is iconv's result.
//
// A descriptor is the integer (source << 16) | (target << 1) | 1, both
// charsets named by their offset in the name table, so that bit 0 tells it
// from a pointer.  A source with state (a byte-order mark still to be
// read, ISO-2022-JP's shift state) gets a record from malloc instead, which
// holds that integer and the state word.
//
// The UTF-8 codec here is the library's own (text/multibyte.h), used
// directly: its primitives do not depend on the thread's locale, so no
// locale needs to be installed for the duration of a call.
#include "runtime/syscall.h"
#include "text/charset.h"
#include "text/multibyte.h"
#include <errno.h>
#include <iconv.h>
#include <stdlib.h>

namespace vela {
namespace {

constexpr uintptr_t kIntegerTag = 1;
constexpr unsigned kSourceShift = 16, kTargetShift = 1;
constexpr unsigned kNoCharset = ~0u;
constexpr uint32_t kSubstitute = '*';
constexpr uint32_t kReplacement = 0xFFFD;  // UCS-2's stand-in above the BMP
constexpr uint32_t kMaxCodePoint = 0x10FFFF;
constexpr uint32_t kLatin1Page = 64;      // the code page that maps every byte to itself

// wchar_t is written as UTF-32 in the machine's order, big-endian here.
static_assert(__BYTE_ORDER__ == __ORDER_BIG_ENDIAN__ && sizeof(wchar_t) == 4);

struct Record {
    uint32_t code;
    uint32_t state;
};

inline bool is_surrogate(uint32_t c) { return c - 0xD800 < 0x800; }
inline bool is_high_surrogate(uint32_t c) { return c - 0xD800 < 0x400; }
inline bool is_low_surrogate(uint32_t c) { return c - 0xDC00 < 0x400; }

// The bytes of mapping data that follow a charset's type byte.
inline size_t page_data_length(unsigned type)
{
    return type <= kMaxCodePage ? (256 - 4 * type) * 10 / 8 : 0;
}

// A character of a name takes part in the comparison when it is a letter,
// a digit or one of ":[{" (which never match an alias); it is compared
// with bit 5 set, so case does not matter.
inline bool significant(unsigned char ch)
{
    return (unsigned)((ch | 32) - 'a') <= (unsigned)('{' - 'a') || (unsigned)(ch - '0') <= (unsigned)(':' - '0');
}

bool alias_matches(const unsigned char *name, const unsigned char *alias)
{
    for (;; name++) {
        if (*name && !significant(*name))
            continue;
        if (!*name || !*alias)
            return !*name && !*alias;
        if ((*name | 32) != *alias++)
            return false;
    }
}

// The offset of the charset that name stands for, or kNoCharset.
unsigned find_charset(const char *name)
{
    const unsigned char *t = kCharsetTable;
    const size_t size = sizeof kCharsetTable;
    bool wanted = !*name;  // the empty name is the first entry
    for (size_t i = 0; i < size;) {
        if (!t[i]) {
            if (wanted)
                return (unsigned)i;
            i += 2 + page_data_length(t[i + 1]);
        } else {
            wanted = wanted || alias_matches((const unsigned char *)name, t + i);
            while (t[i])
                i++;
            i++;
        }
    }
    return kNoCharset;
}

inline bool has_state(unsigned type)
{
    return type == kUtf16Bom || type == kUtf32Bom || type == kUcs2Bom || type == kIso2022Jp;
}

// The code point of entry x of a code page's packed data (0: unmapped).
inline uint32_t page_entry(const unsigned char *data, unsigned x)
{
    unsigned at = x * 5 / 4, shift = 2 * x % 8;
    return ((unsigned)data[at] | (unsigned)data[at + 1] << 8) >> shift & 0x3FF;
}

inline uint32_t entry_code_point(uint32_t e) { return e < 256 ? e : kCharsetShared[e - 256]; }

inline uint32_t load16(const unsigned char *s, bool little)
{
    return little ? (uint32_t)s[0] | (uint32_t)s[1] << 8 : (uint32_t)s[0] << 8 | s[1];
}

inline uint32_t load32(const unsigned char *s, bool little)
{
    return little ? (uint32_t)s[0] | (uint32_t)s[1] << 8 | (uint32_t)s[2] << 16 | (uint32_t)s[3] << 24
                  : (uint32_t)s[0] << 24 | (uint32_t)s[1] << 16 | (uint32_t)s[2] << 8 | s[3];
}

inline void store16(unsigned char *o, uint32_t v, bool little)
{
    o[little ? 1 : 0] = (unsigned char)(v >> 8);
    o[little ? 0 : 1] = (unsigned char)v;
}

inline void store32(unsigned char *o, uint32_t v, bool little)
{
    for (int i = 0; i < 4; i++)
        o[little ? i : 3 - i] = (unsigned char)(v >> 8 * i);
}

constexpr Decoded error(int e) { return {-e, 0}; }

inline Decoded decode_utf8(const unsigned char *s, size_t n)
{
    unsigned b = s[0];
    if (b < 0x80)
        return {(int32_t)b, 1};
    if (!is_lead(b))
        return error(EILSEQ);
    uint32_t w = kLead.word[b - kLeadFirst];
    uint32_t len = 2 + !!(w & kThreeBytes) + !!(w & kFourBytes);
    if (VELA_LIKELY(n >= len)) {
        // The whole character is there: the second byte passes the lead's
        // range test, the others are continuation bytes.
        if (!accepts(w, s[1]))
            return error(EILSEQ);
        w = shift_in(w, s[1]);
        for (uint32_t i = 2; i < len; i++) {
            if (!is_continuation(s[i]))
                return error(EILSEQ);
            w = shift_in(w, s[i]);
        }
        return {(int32_t)w, len};
    }
    for (uint32_t i = 1;; i++) {
        if (i == n)
            return error(EINVAL);
        unsigned c = s[i];
        if (i == 1 ? !accepts(w, c) : !is_continuation(c))
            return error(EILSEQ);
        w = shift_in(w, c);
        if ((int32_t)w >= 0)
            return {(int32_t)w, i + 1};
    }
}

inline Decoded decode_utf16(const unsigned char *s, size_t n, bool little, bool pairs)
{
    if (n < 2)
        return error(EINVAL);
    uint32_t hi = load16(s, little);
    if (!is_surrogate(hi))
        return {(int32_t)hi, 2};
    if (!pairs || !is_high_surrogate(hi))
        return error(EILSEQ);
    if (n < 4)
        return error(EINVAL);
    uint32_t lo = load16(s + 2, little);
    if (!is_low_surrogate(lo))
        return error(EILSEQ);
    return {(int32_t)(((hi - 0xD7C0) << 10) + (lo - 0xDC00)), 4};
}

inline Decoded decode_utf32(const unsigned char *s, size_t n, bool little)
{
    if (n < 4)
        return error(EINVAL);
    uint32_t c = load32(s, little);
    if (c > kMaxCodePoint || is_surrogate(c))
        return error(EILSEQ);
    return {(int32_t)c, 4};
}

// The byte order of a source with a byte-order mark, read from its first
// unit: returns the charset type chosen, with mark set when the unit is a
// mark to be consumed.  0: not enough input to tell.
unsigned choose_order(unsigned type, const unsigned char *s, size_t n, bool &mark)
{
    if (type == kUtf32Bom) {
        if (n < 4)
            return 0;
        uint32_t v = load32(s, false);
        mark = v == 0xFEFF || v == 0xFFFE0000;
        return v == 0xFFFE0000 ? kUtf32Le : kUtf32Be;
    }
    if (n < 2)
        return 0;
    uint32_t v = load16(s, false);
    mark = v == 0xFEFF || v == 0xFFFE;
    bool little = v == 0xFFFE;
    if (type == kUcs2Bom)
        return little ? kUcs2Le : kUcs2Be;
    return little ? kUtf16Le : kUtf16Be;
}

// A byte of a code page (NUL, below 4b, maps to itself).
Decoded decode_page(unsigned type, const unsigned char *page, unsigned b)
{
    if (b < 4 * type)
        return {(int32_t)b, 1};
    uint32_t e = page_entry(page, b - 4 * type);
    if (!e)
        return error(EILSEQ);
    return {(int32_t)entry_code_point(e), 1};
}

// Decodes one character of a source of type type (s has n > 0 bytes).
Decoded decode(unsigned type, const unsigned char *page, const unsigned char *s, size_t n, uint32_t &state)
{
    for (;;) {
        switch (type) {
        case kUtf8:
            return decode_utf8(s, n);
        case kAscii:
            return s[0] < 0x80 ? Decoded{s[0], 1} : error(EILSEQ);
        case kUtf32Be:
        case kWchar:
            return decode_utf32(s, n, false);
        case kUtf32Le:
            return decode_utf32(s, n, true);
        case kUtf16Be:
        case kUcs2Be:
            return decode_utf16(s, n, false, type == kUtf16Be);
        case kUtf16Le:
        case kUcs2Le:
            return decode_utf16(s, n, true, type == kUtf16Le);
        case kUtf16Bom:
        case kUtf32Bom:
        case kUcs2Bom:
            if (!state) {
                bool mark = false;
                unsigned order = choose_order(type, s, n, mark);
                if (!order)
                    return error(EINVAL);
                state = order;
                if (mark)
                    return {kSkip, type == kUtf32Bom ? 4u : 2u};
            }
            type = state;
            continue;
        case kEucJp:
        case kShiftJis:
        case kIso2022Jp:
            return decode_japanese(type, s, n, state);
        case kGb18030:
        case kGbk:
        case kGb2312:
        case kBig5Hkscs:
            return decode_chinese(type, s, n);
        case kEucKr:
            return decode_korean(s, n);
        default:
            return decode_page(type, page, s[0]);
        }
    }
}

// The byte of a code page for c, or -1.  Code points below 4b stand for
// themselves; otherwise the entry that c would have is searched for among
// the page's entries (at most 252 of them), found in the shared table
// first when c is above 0xFF.
int encode_page(unsigned type, const unsigned char *page, uint32_t c)
{
    unsigned first = 4 * type;
    if (c < first)
        return (int)c;
    if (type == kLatin1Page)  // no entries: nothing above 0xFF
        return -1;
    uint32_t want = c;
    if (c < 256) {
        if (page_entry(page, c - first) == c)
            return (int)c;
    } else {
        size_t lo = 0, hi = sizeof kCharsetShared / sizeof kCharsetShared[0];
        while (lo < hi) {
            size_t mid = (lo + hi) / 2;
            if (kCharsetShared[mid] < c)
                lo = mid + 1;
            else
                hi = mid;
        }
        if (lo == sizeof kCharsetShared / sizeof kCharsetShared[0] || kCharsetShared[lo] != c)
            return -1;
        want = 256 + (uint32_t)lo;
    }
    // Four entries at a time: every 5 bytes of data hold 4 whole entries
    // (the count of entries, 256 - 4b, is a multiple of 4).
    for (unsigned x = 0; x < 256 - first; x += 4, page += 5) {
        uint64_t group = (uint64_t)page[0] | (uint64_t)page[1] << 8 | (uint64_t)page[2] << 16 |
                         (uint64_t)page[3] << 24 | (uint64_t)page[4] << 32;
        for (unsigned k = 0; k < 4; k++)
            if ((group >> 10 * k & 0x3FF) == want)
                return (int)(first + x + k);
    }
    return -1;
}

inline size_t encode_utf8(uint32_t c, unsigned char *o, size_t room)
{
    size_t len = c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
    if (room < len)
        return kNoRoom;
    if (len == 1) {
        o[0] = (unsigned char)c;
    } else if (len == 2) {
        o[0] = (unsigned char)(0xC0 | c >> 6);
        o[1] = (unsigned char)(0x80 | (c & 0x3F));
    } else if (len == 3) {
        o[0] = (unsigned char)(0xE0 | c >> 12);
        o[1] = (unsigned char)(0x80 | (c >> 6 & 0x3F));
        o[2] = (unsigned char)(0x80 | (c & 0x3F));
    } else {
        o[0] = (unsigned char)(0xF0 | c >> 18);
        o[1] = (unsigned char)(0x80 | (c >> 12 & 0x3F));
        o[2] = (unsigned char)(0x80 | (c >> 6 & 0x3F));
        o[3] = (unsigned char)(0x80 | (c & 0x3F));
    }
    return len;
}

// Encodes c into one of the targets that have no codec of their own in
// the conversion loop (ASCII, UCS-2, the Japanese charsets).  Returns the
// length, kNoRoom, or 0 when the target has no code for c (the caller
// substitutes).
size_t encode_exact(unsigned type, uint32_t c, unsigned char *o, size_t room, size_t &subst)
{
    switch (type) {
    case kAscii:
        if (c >= 0x80)
            return 0;
        if (!room)
            return kNoRoom;
        *o = (unsigned char)c;
        return 1;
    case kUcs2Be:
    case kUcs2Bom:
    case kUcs2Le:
        if (room < 2)
            return kNoRoom;
        store16(o, c < 0x10000 ? c : kReplacement, type == kUcs2Le);
        return 2;
    default:
        return encode_japanese(type, c, o, room, subst);
    }
}

// Encodes c, writing the target's "*" for a character it cannot hold.
inline size_t encode(unsigned type, uint32_t c, unsigned char *o, size_t room, size_t &subst)
{
    size_t w = encode_exact(type, c, o, room, subst);
    if (w)
        return w;
    w = encode_exact(type, kSubstitute, o, room, subst);
    if (w != kNoRoom)
        subst++;
    return w;
}

// Where a conversion stands: the input left, the output room left, the
// substitutions so far.
struct Cursor {
    const unsigned char *s;
    size_t n;
    unsigned char *o;
    size_t room;
    size_t subst;
};

// The codecs a conversion loop is made of.  The general ones dispatch on
// the type byte for every character; the others (the Unicode forms and
// the code pages) the loop has inline.
struct AnySource {
    unsigned type;
    const unsigned char *page;
    uint32_t &state;
    Decoded operator()(const unsigned char *s, size_t n) const { return decode(type, page, s, n, state); }
};
struct Utf8Source {
    Decoded operator()(const unsigned char *s, size_t n) const { return decode_utf8(s, n); }
};
struct AnyTarget {
    unsigned type;
    size_t operator()(uint32_t c, unsigned char *o, size_t room, size_t &subst) const
    {
        return encode(type, c, o, room, subst);
    }
};
struct PageSource {
    unsigned type;
    const unsigned char *page;
    Decoded operator()(const unsigned char *s, size_t) const { return decode_page(type, page, s[0]); }
};
struct PageTarget {
    unsigned type;
    const unsigned char *page;
    // Every code page has "*" (tools/gen-charsets checks it).
    size_t operator()(uint32_t c, unsigned char *o, size_t room, size_t &subst) const
    {
        int b = encode_page(type, page, c);
        if (b < 0 && (b = encode_page(type, page, kSubstitute)) >= 0 && room)
            subst++;
        if (!room)
            return kNoRoom;
        *o = (unsigned char)b;
        return 1;
    }
};
struct Utf8Target {
    size_t operator()(uint32_t c, unsigned char *o, size_t room, size_t &) const { return encode_utf8(c, o, room); }
};
template <bool Little> struct Utf16Target {
    size_t operator()(uint32_t c, unsigned char *o, size_t room, size_t &) const
    {
        if (c < 0x10000) {
            if (room < 2)
                return kNoRoom;
            store16(o, c, Little);
            return 2;
        }
        if (room < 4)
            return kNoRoom;
        store16(o, 0xD7C0 + (c >> 10), Little);
        store16(o + 2, 0xDC00 + (c & 0x3FF), Little);
        return 4;
    }
};
template <bool Little> struct Utf32Target {
    size_t operator()(uint32_t c, unsigned char *o, size_t room, size_t &) const
    {
        if (room < 4)
            return kNoRoom;
        store32(o, c, Little);
        return 4;
    }
};

// The conversion loop: decode one character, encode it, and only then
// move both pointers.  Returns 0 or the error number that stopped it.
template <class Source, class Target>
VELA_NOINLINE int pump(Source decode_one, Target encode_one, Cursor &c)
{
    const unsigned char *s = c.s;
    size_t n = c.n, room = c.room, subst = c.subst;
    unsigned char *o = c.o;
    int err = 0;
    while (n) {
        Decoded d = decode_one(s, n);
        size_t w;
        if (VELA_LIKELY(d.cp >= 0)) {
            w = encode_one((uint32_t)d.cp, o, room, subst);
        } else if (d.cp == kSkip) {
            w = 0;
        } else if (d.cp == kPair) {
            // Both code points or neither: a nested conversion from the
            // stored UTF-8 that commits only when the second fits too.
            size_t count = 0, done = 0;
            for (size_t at = 0; at < kPairBytes && done != kNoRoom;) {
                Decoded p = decode_utf8(d.pair + at, kPairBytes - at);
                size_t k = encode_one((uint32_t)p.cp, o + done, room - done, count);
                done = k == kNoRoom ? kNoRoom : done + k;
                at += p.len;
            }
            if (done != kNoRoom)
                subst += count;
            w = done;
        } else {
            err = -d.cp;
            break;
        }
        if (w == kNoRoom) {
            err = E2BIG;
            break;
        }
        o += w;
        room -= w;
        s += d.len;
        n -= d.len;
    }
    c = {s, n, o, room, subst};
    return err;
}

template <class Source> int pump_to(Source src, unsigned ttype, const unsigned char *tpage, Cursor &c)
{
    switch (ttype) {
    case kUtf8:
        return pump(src, Utf8Target{}, c);
    case kUtf16Be:
    case kUtf16Bom:
        return pump(src, Utf16Target<false>{}, c);
    case kUtf16Le:
        return pump(src, Utf16Target<true>{}, c);
    case kUtf32Be:
    case kUtf32Bom:
    case kWchar:
        return pump(src, Utf32Target<false>{}, c);
    case kUtf32Le:
        return pump(src, Utf32Target<true>{}, c);
    default:
        if (ttype <= kMaxCodePage)
            return pump(src, PageTarget{ttype, tpage}, c);
        return pump(src, AnyTarget{ttype}, c);
    }
}

size_t convert(uint32_t code, uint32_t &state, char **in, size_t *inleft, char **out, size_t *outleft)
{
    unsigned from = code >> kSourceShift, to = (code & 0xFFFF) >> kTargetShift;
    unsigned stype = kCharsetTable[from + 1], ttype = kCharsetTable[to + 1];
    const unsigned char *spage = kCharsetTable + from + 2, *tpage = kCharsetTable + to + 2;
    bool have_out = out && *out;
    Cursor c = {(const unsigned char *)*in, *inleft, have_out ? (unsigned char *)*out : nullptr,
                have_out ? *outleft : 0, 0};
    int err;
    if (stype == kUtf8)
        err = pump_to(Utf8Source{}, ttype, tpage, c);
    else if (stype <= kMaxCodePage && ttype == kUtf8)
        err = pump(PageSource{stype, spage}, Utf8Target{}, c);
    else
        err = pump_to(AnySource{stype, spage, state}, ttype, tpage, c);
    *in = (char *)c.s;
    *inleft = c.n;
    if (have_out) {
        *out = (char *)c.o;
        *outleft = c.room;
    }
    if (err) {
        set_errno(err);
        return (size_t)-1;
    }
    return c.subst;
}

} // namespace

} // namespace vela

VELA_EXPORT iconv_t iconv_open(const char *to, const char *from)
{
    unsigned t = vela::find_charset(to), f = vela::find_charset(from);
    if (t == vela::kNoCharset || f == vela::kNoCharset || vela::kCharsetTable[t + 1] >= vela::kFirstDecodeOnly) {
        vela::set_errno(EINVAL);
        return (iconv_t)-1;
    }
    uint32_t code = f << vela::kSourceShift | t << vela::kTargetShift | vela::kIntegerTag;
    if (!vela::has_state(vela::kCharsetTable[f + 1]))
        return (iconv_t)(uintptr_t)code;
    auto *r = (vela::Record *)malloc(sizeof(vela::Record));
    if (!r)
        return (iconv_t)-1;
    r->code = code;
    r->state = 0;
    return r;
}

// A null input (or a null *in) returns the descriptor to its initial
// state: a byte-order mark is looked for again, ISO-2022-JP is back in
// ASCII.  Nothing needs writing for that, as the output of every charset
// here is in its initial state after each character.
VELA_EXPORT size_t iconv(iconv_t cd, char **__restrict in, size_t *__restrict inleft, char **__restrict out,
                         size_t *__restrict outleft)
{
    uint32_t scratch = 0, code, *state;
    if ((uintptr_t)cd & vela::kIntegerTag) {
        code = (uint32_t)(uintptr_t)cd;
        state = &scratch;
        // The (iconv_t)-1 of a failed iconv_open (or any other integer
        // that names no charsets) must not index the table.
        if ((code >> vela::kSourceShift) >= sizeof vela::kCharsetTable ||
            ((code & 0xFFFF) >> vela::kTargetShift) >= sizeof vela::kCharsetTable) {
            vela::set_errno(EBADF);
            return (size_t)-1;
        }
    } else {
        auto *r = (vela::Record *)cd;
        code = r->code;
        state = &r->state;
    }
    if (!in || !*in) {
        *state = 0;
        return 0;
    }
    if (!*inleft)
        return 0;
    return vela::convert(code, *state, in, inleft, out, outleft);
}

VELA_EXPORT int iconv_close(iconv_t cd)
{
    if (cd == (iconv_t)-1) {
        vela::set_errno(EBADF);
        return -1;
    }
    if (!((uintptr_t)cd & vela::kIntegerTag))
        free(cd);
    return 0;
}
