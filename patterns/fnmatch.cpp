// fnmatch: shell wildcard patterns.
//
// The matcher never backtracks over stars.  A pattern is a head (the
// tokens before the first star), a tail (the tokens after the last star)
// and star-separated segments in between.  The head and the tail each
// match a fixed number of characters at the two ends of the string; each
// middle segment is placed at its leftmost position after the previous
// one.  Leftmost placement is always safe because the star that follows a
// segment absorbs whatever the segment leaves, so one pass over the
// string per segment decides the match: time is at worst the product of
// the pattern and string lengths, whatever the number of stars.
//
// Characters are decoded in the calling thread's locale; in byte mode
// every byte is a character.  A pattern byte that does not decode is a
// token that matches nothing, and so is a string byte that does not
// decode (a star still absorbs it).
#include "patterns/wildcard.h"
#include "text/multibyte.h"
#include "text/wide_case.h"
#include "utilities/string_ops.h"
#include <fnmatch.h>
#include <stdint.h>
#include <wctype.h>

namespace vela {

namespace {

// Token kinds besides a character, whose code point is the token itself.
constexpr int kEnd = -1;
constexpr int kUnmatchable = -2;  // a pattern byte that does not decode
constexpr int kBracket = -3;
constexpr int kQuestion = -4;
constexpr int kStar = -5;

// A character class name of this length or more names no class.
constexpr size_t kClassNameMax = 16;

// The character at s (at most n bytes) beyond ASCII, its length in len;
// -1 with len 1 for a byte that does not decode.
VELA_NOINLINE int decode_multibyte_char(const char *s, size_t n, size_t &len)
{
    wchar_t wc;
    mbstate_t st = {};
    size_t r = decode_multibyte(&wc, s, n, &st);
    if (r == (size_t)-1 || r == (size_t)-2 || r == 0) {
        len = 1;
        return -1;
    }
    len = r;
    return (int)wc;
}

// The character at s (at most n bytes), its length in len; -1 with len 1
// for a byte that does not decode.
inline __attribute__((always_inline)) int decode(const char *s, size_t n, size_t &len)
{
    unsigned char b = (unsigned char)*s;
    if (VELA_LIKELY(b < 0x80)) {
        len = 1;
        return b;
    }
    return decode_multibyte_char(s, n, len);
}

// The other case of c under FNM_CASEFOLD: its upper case if that differs,
// else its lower case.
int fold(int c)
{
    if (c < 0x80)
        return unsigned(c - 'a') < 26 ? c - 0x20 : unsigned(c - 'A') < 26 ? c + 0x20 : c;  // also -1
    wint_t u = fold_case((wint_t)c, true);
    return (int)(u != (wint_t)c ? u : fold_case((wint_t)c, false));
}

// The length of a bracket expression starting at p[0] == '[', or 0 when
// it has no closing bracket (and so the '[' stands for itself).  Unless
// FNM_NOESCAPE, a backslash inside takes the next character literally, so
// that "[\\]]" is the set of one ']'.
size_t bracket_length(const char *p, size_t m, int flags)
{
    size_t k = 1;
    if (k < m && (p[k] == '!' || p[k] == '^'))
        k++;
    if (k < m && p[k] == ']')
        k++;
    for (; k < m && p[k] && p[k] != ']'; k++) {
        if (p[k] == '\\' && !(flags & FNM_NOESCAPE)) {
            if (k + 1 < m && p[k + 1])
                k++;
            continue;
        }
        if (p[k] != '[' || k + 1 >= m)
            continue;
        char z = p[k + 1];
        if (z != ':' && z != '.' && z != '=')
            continue;
        // The item runs to the matching ":]", ".]" or "=]".
        for (k += 2; k + 1 < m && p[k] && !(p[k] == z && p[k + 1] == ']'); k++) {}
        if (k + 1 >= m || !p[k])
            return 0;
        k++;  // at the item's ']'
    }
    return k < m && p[k] == ']' ? k + 1 : 0;
}

// The tokens that start with a special byte, or one beyond ASCII.
VELA_NOINLINE int read_special_token(const char *p, size_t m, size_t &len, int flags)
{
    len = 1;
    switch (*p) {
    case '\\':
        if (!(flags & FNM_NOESCAPE) && m > 1 && p[1]) {
            size_t n;
            int c = decode(p + 1, m - 1, n);
            len = 1 + n;
            return c < 0 ? kUnmatchable : c;
        }
        return '\\';
    case '[':
        if (size_t n = bracket_length(p, m, flags)) {
            len = n;
            return kBracket;
        }
        return '[';
    case '*':
        return kStar;
    case '?':
        return kQuestion;
    }
    int c = decode(p, m, len);
    return c < 0 ? kUnmatchable : c;
}

} // namespace

// The bytes that start a token other than themselves, or end the
// pattern: one bit each.
struct ByteSet {
    uint32_t bits[8];
};
constexpr ByteSet make_special()
{
    ByteSet t = {};
    constexpr unsigned char kStarters[] = {0, '\\', '[', '*', '?'};
    for (unsigned b : kStarters)
        t.bits[b >> 5] |= 1u << (b & 31);
    for (unsigned b = 0x80; b < 0x100; b++)
        t.bits[b >> 5] |= 1u << (b & 31);
    return t;
}
inline constexpr ByteSet kSpecial = make_special();

// Whether byte b starts a token other than itself (or the end).
inline bool is_special(unsigned char b) { return kSpecial.bits[b >> 5] >> (b & 31) & 1; }

// Whether pattern byte c, a plain character, can match string byte b:
// under FNM_CASEFOLD also an ASCII letter of the other case, and any byte
// beyond ASCII, which might be a character that folds to c.
inline bool may_match(unsigned char c, unsigned char b, bool casefold)
{
    if (c == b)
        return true;
    return casefold && ((c ^ b) == 0x20 ? unsigned((c | 0x20) - 'a') < 26 : b >= 0x80);
}

namespace {

// The token at p (at most m bytes) and its length in len.  Most pattern
// bytes are plain characters: they are told apart inline.
inline __attribute__((always_inline)) int read_token(const char *p, size_t m, size_t &len, int flags)
{
    if (VELA_UNLIKELY(!m)) {
        len = 0;
        return kEnd;
    }
    unsigned char b = (unsigned char)*p;
    if (VELA_LIKELY(!is_special(b))) {
        len = 1;
        return b;
    }
    if (!b) {
        len = 0;
        return kEnd;
    }
    return read_special_token(p, m, len, flags);
}

// One element of a bracket expression: a character (c), a class (cls),
// or neither (a collating symbol or equivalence class that names more
// than one character, which matches nothing).
struct Element {
    int c;
    wctype_t cls;
};

// Reads the element at p into e and returns the address after it, or null
// when a character does not decode.  The locales have no multi-character
// collating elements and every equivalence class is its one character, so
// "[.x.]" and "[=x=]" stand for x alone.
const char *read_element(const char *p, int flags, Element &e)
{
    e = {-1, 0};
    if (p[0] == '[' && (p[1] == ':' || p[1] == '.' || p[1] == '=')) {
        char z = p[1];
        const char *name = p + 2, *end = name;
        while (!(end[0] == z && end[1] == ']'))
            end++;
        size_t n = (size_t)(end - name);
        if (z == ':') {
            if (n < kClassNameMax) {
                char buf[kClassNameMax];
                copy_memory(buf, name, n);
                buf[n] = 0;
                e.cls = wctype(buf);
            }
        } else if (n) {
            size_t len;
            int c = decode(name, n, len);
            if (c >= 0 && len == n)
                e.c = c;
        }
        return end + 2;
    }
    if (p[0] == '\\' && !(flags & FNM_NOESCAPE))
        p++;
    size_t len;
    e.c = decode(p, 4, len);
    return e.c < 0 ? nullptr : p + len;
}

// Whether k (or its other case kf) is a member of the bracket expression
// at p, which bracket_length has measured.  A character followed by '-'
// and another character is the start of a range, not a member by itself,
// so a reversed range such as "[z-a]" matches nothing.
VELA_NOINLINE bool in_bracket(const char *p, int k, int kf, int flags)
{
    p++;
    bool negated = *p == '!' || *p == '^';
    if (negated)
        p++;
    bool hit = false;
    // A ']' first is a member, not the end.
    for (bool first = true; first || *p != ']'; first = false) {
        Element lo;
        if (!(p = read_element(p, flags, lo)))
            return false;
        if (p[0] == '-' && p[1] != ']') {
            Element hi;
            if (!(p = read_element(p + 1, flags, hi)))
                return false;
            if (lo.c >= 0 && hi.c >= 0 && ((lo.c <= k && k <= hi.c) || (lo.c <= kf && kf <= hi.c)))
                hit = true;
        } else if (lo.cls) {
            if (iswctype((wint_t)k, lo.cls) || iswctype((wint_t)kf, lo.cls))
                hit = true;
        } else if (lo.c >= 0 && (lo.c == k || lo.c == kf)) {
            hit = true;
        }
    }
    return hit != negated;
}

// Whether pattern token t (at p) matches the string character k.
inline __attribute__((always_inline)) bool token_matches(int t, const char *p, int k, int flags)
{
    if (k < 0)
        return false;
    if (t == k || t == kQuestion)
        return true;
    if (t == kBracket)
        return in_bracket(p, k, flags & FNM_CASEFOLD ? fold(k) : k, flags);
    return (flags & FNM_CASEFOLD) && t >= 0 && t == fold(k);
}

// Matches the star-free run of tokens [p, pe) one to one at s, within
// [s, se).  On success s is moved past the characters matched.
bool match_run(const char *p, const char *pe, const char *&s, const char *se, int flags)
{
    const char *q = s;
    while (p < pe) {
        size_t pl, sl;
        int t = read_token(p, (size_t)(pe - p), pl, flags);
        if (t == kUnmatchable || q == se)
            return false;
        int k = decode(q, (size_t)(se - q), sl);
        if (!token_matches(t, p, k, flags))
            return false;
        p += pl;
        q += sl;
    }
    s = q;
    return true;
}

// One path component (or the whole string without FNM_PATHNAME).
bool match_segment(const char *p, const char *pe, const char *s, const char *se, int flags)
{
    size_t pl;
    if ((flags & FNM_PERIOD) && s < se && *s == '.' && read_token(p, (size_t)(pe - p), pl, flags) != '.')
        return false;

    // The head: up to the first star, one to one.
    for (;;) {
        int t = read_token(p, (size_t)(pe - p), pl, flags);
        if (t == kEnd)
            return s == se;
        if (t == kStar)
            break;
        size_t sl;
        if (t == kUnmatchable || s == se || !token_matches(t, p, decode(s, (size_t)(se - s), sl), flags))
            return false;
        p += pl;
        s += sl;
    }

    // The tail: the tokens after the last star match the end of the string.
    const char *last_star = p;
    size_t tail_tokens = 0;
    for (const char *q = p; q < pe; q += pl) {
        int t = read_token(q, (size_t)(pe - q), pl, flags);
        if (t == kEnd)
            break;
        if (t == kStar) {
            last_star = q;
            tail_tokens = 0;
        } else {
            tail_tokens++;
        }
    }
    const char *first_star = p, *tail = last_star + 1;
    if ((size_t)(se - s) < tail_tokens)
        return false;
    const char *ts = se;
    bool multibyte = !byte_mode();
    for (size_t i = 0; i < tail_tokens; i++) {
        if (ts == s)
            return false;
        ts--;
        if (multibyte)
            while (ts > s && is_continuation((unsigned char)*ts))
                ts--;
    }
    const char *te = ts;
    if (!match_run(tail, pe, te, se, flags) || te != se)
        return false;
    if (last_star == first_star)
        return true;  // one star takes whatever lies between head and tail
    pe = last_star;
    se = ts;

    // The middle: each segment at its leftmost place.
    while (p < pe) {
        int t = read_token(p, (size_t)(pe - p), pl, flags);
        if (t == kStar) {
            p += pl;
            continue;
        }
        const char *seg_end = p;
        while (seg_end < pe) {
            size_t l;
            if (read_token(seg_end, (size_t)(pe - seg_end), l, flags) == kStar)
                break;
            seg_end += l;
        }
        for (;;) {
            const char *q = s;
            if (match_run(p, seg_end, q, se, flags)) {
                s = q;
                break;
            }
            if (s == se)
                return false;
            size_t sl;
            if (decode(s, (size_t)(se - s), sl) < 0) {
                // Past every undecodable byte at once.
                do
                    s++;
                while (s < se && decode(s, (size_t)(se - s), sl) < 0);
            } else {
                s += sl;
            }
        }
        p = seg_end;
    }
    return true;
}

// The end of the pattern component at p: the first '/' token or the end.
const char *component_end(const char *p, const char *pe, int flags)
{
    while (p < pe) {
        size_t l;
        int t = read_token(p, (size_t)(pe - p), l, flags);
        if (t == kEnd || t == '/')
            break;
        p += l;
    }
    return p;
}

} // namespace

int match_wildcard(const char *pat, size_t m, const char *str, size_t n, int flags)
{
    const char *pe = pat + m, *se = str + n;
    if (flags & FNM_PATHNAME) {
        const char *p = pat, *s = str;
        for (;;) {
            const char *sc = s;
            while (sc < se && *sc != '/')
                sc++;
            const char *pc = component_end(p, pe, flags);
            bool pattern_more = pc < pe, string_more = sc < se;
            if (pattern_more != string_more && !(string_more && (flags & FNM_LEADING_DIR)))
                return FNM_NOMATCH;
            if (!match_segment(p, pc, s, sc, flags))
                return FNM_NOMATCH;
            if (!pattern_more)
                return 0;
            size_t l;
            read_token(pc, (size_t)(pe - pc), l, flags);
            p = pc + l;
            s = sc + 1;
        }
    }
    if (flags & FNM_LEADING_DIR) {
        for (const char *s = str; s < se; s++)
            if (*s == '/' && match_segment(pat, pe, str, s, flags))
                return 0;
    }
    return match_segment(pat, pe, str, se, flags) ? 0 : FNM_NOMATCH;
}

} // namespace vela

// Most calls fail on a plain character of the pattern: patterns tend to
// begin or end with a literal part ("lib*", "*.c") that most names do
// not share.  A plain character matches one character, so a byte it
// cannot match decides the call before the matcher measures anything.
// At the end, the plain run after the last byte that could start or end a
// wildcard must be the end of the string, unless FNM_LEADING_DIR lets the
// pattern end early.  fnmatch tests the start before it measures the
// string.
namespace vela {

namespace {

// Whether the plain start of the pattern (of m bytes) rules out the
// string (of n bytes).
inline bool start_differs(const char *pat, size_t m, const char *str, size_t n, bool casefold)
{
    for (size_t i = 0; i < m; i++) {
        unsigned char c = (unsigned char)pat[i];
        if (is_special(c))
            break;
        if (i >= n || !may_match(c, (unsigned char)str[i], casefold))
            return true;
    }
    return false;
}

// Whether the plain end of the pattern rules out the string.
inline bool end_differs(const char *pat, size_t m, const char *str, size_t n, int flags)
{
    if (flags & FNM_LEADING_DIR)
        return false;
    for (size_t k = 1; k <= m; k++) {
        unsigned char c = (unsigned char)pat[m - k];
        if (is_special(c) || c == ']')
            break;
        if (k > n || !may_match(c, (unsigned char)str[n - k], flags & FNM_CASEFOLD))
            return true;
    }
    return false;
}

} // namespace

int match_name(const char *pat, size_t m, const char *name, size_t n, int flags)
{
    if (start_differs(pat, m, name, n, flags & FNM_CASEFOLD) || end_differs(pat, m, name, n, flags))
        return FNM_NOMATCH;
    return match_wildcard(pat, m, name, n, flags);
}

} // namespace vela

VELA_EXPORT int fnmatch(const char *pat, const char *str, int flags)
{
    using namespace vela;
    bool casefold = flags & FNM_CASEFOLD;
    size_t i = 0;
    for (;; i++) {
        unsigned char c = (unsigned char)pat[i];
        if (is_special(c))
            break;
        if (!may_match(c, (unsigned char)str[i], casefold))
            return FNM_NOMATCH;
    }
    size_t m = i + string_length(pat + i), n = string_length(str);
    if (end_differs(pat, m, str, n, flags))
        return FNM_NOMATCH;
    return match_wildcard(pat, m, str, n, flags);
}
