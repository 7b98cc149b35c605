// The Japanese charsets of iconv: EUC-JP, Shift_JIS and ISO-2022-JP, all
// through the JIS X 0208 table (84 rows of 94) and, for encoding, its
// reverse index sorted by code point.
#include "text/charset.h"
#include <errno.h>

namespace vela {
namespace {

// Converts one character per call in either direction, with Unicode code points in the middle.
// Decoding returns the code point and the number of bytes used, or a negative errno with length 0:
// EINVAL when the input stops inside a character, EILSEQ when the bytes cannot form one. Encoding
// returns the bytes written, 0 when the charset has no code for the character, or kNoRoom. The
// first input byte is read unchecked, so callers must pass at least one. Only ISO-2022-JP decoding
// touches the state, which holds the set chosen by the last escape sequence.
constexpr uint32_t kHalfwidthFirst = 0xFF61, kHalfwidthLast = 0xFF9F;  // JIS X 0201 Katakana
constexpr uint32_t kYen = 0xA5, kOverline = 0x203E;                    // JIS X 0201 Roman 5C, 7E
constexpr unsigned char kEsc = 0x1B;
constexpr unsigned kJisBase = 0x21;     // JIS bytes: row + 0x21, column + 0x21
constexpr unsigned kEucBase = 0xA1;     // EUC-JP bytes: row + 0xA1, column + 0xA1
constexpr unsigned char kSingleShift2 = 0x8E;  // EUC-JP: a halfwidth Katakana follows

constexpr Decoded error(int e) { return {-e, 0}; }

inline Decoded jis_cell(unsigned row, unsigned column, uint32_t len)
{
    if (row >= kJisRows || column >= kJisColumns)
        return error(EILSEQ);
    uint32_t c = kJis0208[row * kJisColumns + column];
    return c ? Decoded{(int32_t)c, len} : error(EILSEQ);
}

Decoded decode_euc_jp(const unsigned char *s, size_t n)
{
    unsigned b = s[0];
    if (b < 0x80)
        return {(int32_t)b, 1};
    bool kana = b == kSingleShift2;
    if (!kana && (b < kEucBase || b >= kEucBase + kJisRows))
        return error(EILSEQ);
    if (n < 2)
        return error(EINVAL);
    unsigned t = s[1];
    // The subtraction is unsigned, so a trail below 0xA1 wraps to a huge value and one comparison
    // checks both ends. 0x8E 0xB1 gives 0xFF61 + 0x10 = 0xFF71.
    if (kana)
        return t - 0xA1 <= 0xDF - 0xA1 ? Decoded{(int32_t)(kHalfwidthFirst + t - 0xA1), 2} : error(EILSEQ);
    if (t < kEucBase || t == 0xFF)
        return error(EILSEQ);
    return jis_cell(b - kEucBase, t - kEucBase, 2);
}

// Shift_JIS packs two JIS rows into one lead byte: trails 0x40-0x9E
// (without 0x7F) are the even row, 0x9F-0xFC the odd one.
Decoded decode_shift_jis(const unsigned char *s, size_t n)
{
    unsigned b = s[0];
    if (b < 0x80)
        return {(int32_t)b, 1};
    if (b - 0xA1 <= 0xDF - 0xA1)
        return {(int32_t)(kHalfwidthFirst + b - 0xA1), 1};
    unsigned pair = kJisRows;
    // Leads 0x81-0x9F cover rows 0-61, and 0xE0 goes on at row 62, since (0xE0 - 0xC1) * 2 = 62.
    // For 0x88 0x9F the pair is 14 and the trail picks row 15, column 0.
    if (b - 0x81 <= 0x9F - 0x81)
        pair = (b - 0x81) * 2;
    else if (b - 0xE0 <= 0xEF - 0xE0)
        pair = (b - 0xC1) * 2;
    if (pair >= kJisRows)  // 0xEB-0xEF start no code of the table
        return error(EILSEQ);
    if (n < 2)
        return error(EINVAL);
    unsigned t = s[1];
    if (t < 0x40 || t == 0x7F || t > 0xFC)
        return error(EILSEQ);
    if (t >= 0x9F)
        return jis_cell(pair + 1, t - 0x9F, 2);
    // Trails above 0x7F move down by one to close the gap: 0x7E is column 62 and 0x80 is column
    // 63.
    return jis_cell(pair, t - 0x40 - (t > 0x7F), 2);
}

Decoded decode_iso2022jp(const unsigned char *s, size_t n, uint32_t &state)
{
    unsigned b = s[0];
    if (b >= 0x80)
        return error(EILSEQ);
    if (b == kEsc) {
        // A wrong second byte is rejected at once, so that EINVAL asks for more input only while
        // the sequence can still become valid.
        if (n >= 2 && s[1] != '(' && s[1] != '$')
            return error(EILSEQ);
        if (n < 3)
            return error(EINVAL);
        uint32_t next;
        if (s[1] == '(' && s[2] == 'B')
            next = kJisAscii;
        else if (s[1] == '(' && s[2] == 'J')
            next = kJisRoman;
        else if (s[1] == '(' && s[2] == 'I')
            next = kJisKatakana;
        else if (s[1] == '$' && s[2] == '@')
            next = kJisX0208Old;
        else if (s[1] == '$' && s[2] == 'B')
            next = kJisX0208;
        else
            return error(EILSEQ);
        // The state changes only once all three bytes are known to match, so a cut-off sequence
        // can be decoded again from its ESC.
        state = next;
        return {kSkip, 3};
    }
    // Control characters and the space keep their meaning in every set.
    if (b <= ' ' || b == 0x7F)
        return {(int32_t)b, 1};
    switch (state) {
    case kJisRoman:
        return {(int32_t)(b == '\\' ? kYen : b == '~' ? kOverline : b), 1};
    case kJisKatakana:
        return b <= 0x5F ? Decoded{(int32_t)(kHalfwidthFirst + b - 0x21), 1} : error(EILSEQ);
    case kJisX0208Old:
    case kJisX0208:
        if (b - kJisBase >= kJisRows)
            return error(EILSEQ);
        if (n < 2)
            return error(EINVAL);
        // This also rejects an ESC or newline as second byte: below 0x21 the unsigned difference
        // wraps past the limit.
        if (s[1] - kJisBase > 0x7E - kJisBase)
            return error(EILSEQ);
        return jis_cell(b - kJisBase, s[1] - kJisBase, 2);
    default:
        return {(int32_t)b, 1};
    }
}

// The JIS X 0208 position of c as row << 8 | column, or -1.
int jis_position(uint32_t c)
{
    // kJisReverse holds positions, not code points, so each probe goes through kJis0208 for the
    // value to compare. A change to one table must keep the other in step.
    size_t lo = 0, hi = sizeof kJisReverse / sizeof kJisReverse[0];
    while (lo < hi) {
        size_t mid = (lo + hi) / 2;
        unsigned p = kJisReverse[mid];
        uint32_t at = kJis0208[(p >> 8) * kJisColumns + (p & 0xFF)];
        if (at == c)
            return (int)p;
        if (at < c)
            lo = mid + 1;
        else
            hi = mid;
    }
    return -1;
}

inline size_t put(unsigned char *out, size_t room, const unsigned char *bytes, size_t n)
{
    if (room < n)
        return kNoRoom;
    for (size_t i = 0; i < n; i++)
        out[i] = bytes[i];
    return n;
}

} // namespace

Decoded decode_japanese(unsigned type, const unsigned char *s, size_t n, uint32_t &state)
{
    if (type == kEucJp)
        return decode_euc_jp(s, n);
    if (type == kShiftJis)
        return decode_shift_jis(s, n);
    return decode_iso2022jp(s, n, state);
}

// ISO-2022-JP output leaves every character in ASCII again, so that the
// output never depends on what came before and needs no state.
size_t encode_japanese(unsigned type, uint32_t c, unsigned char *out, size_t room, size_t &subst)
{
    if (c < 0x80) {
        unsigned char b = (unsigned char)c;
        return put(out, room, &b, 1);
    }
    bool kana = c - kHalfwidthFirst <= kHalfwidthLast - kHalfwidthFirst;
    bool roman = c == kYen || c == kOverline;
    // Sized for the longest form, a JIS X 0208 character in ISO-2022-JP: three bytes of escape,
    // two of code and three to return to ASCII.
    unsigned char b[8];
    if (type == kIso2022Jp) {
        static constexpr unsigned char back[3] = {kEsc, '(', 'B'};
        unsigned char *p = b;
        *p++ = kEsc;
        if (kana || roman) {
            *p++ = '(';
            *p++ = kana ? 'I' : 'J';
            *p++ = (unsigned char)(kana ? c - kHalfwidthFirst + 0x21 : c == kYen ? '\\' : '~');
        } else {
            int pos = jis_position(c);
            if (pos < 0)
                return 0;
            *p++ = '$';
            *p++ = 'B';
            *p++ = (unsigned char)((pos >> 8) + kJisBase);
            *p++ = (unsigned char)((pos & 0xFF) + kJisBase);
        }
        for (unsigned char x : back)
            *p++ = x;
        return put(out, room, b, (size_t)(p - b));
    }
    if (kana) {
        if (type == kEucJp) {
            b[0] = kSingleShift2;
            b[1] = (unsigned char)(c - kHalfwidthFirst + 0xA1);
            return put(out, room, b, 2);
        }
        b[0] = (unsigned char)(c - kHalfwidthFirst + 0xA1);
        return put(out, room, b, 1);
    }
    if (roman && type == kShiftJis) {
        b[0] = c == kYen ? '\\' : '~';
        size_t w = put(out, room, b, 1);
        // decode_shift_jis reads 0x5C and 0x7E back as backslash and tilde, so the character is
        // lost and counts as a substitution. It is counted only when written, so that a retry with
        // more room does not count it twice.
        if (w != kNoRoom)
            subst++;
        return w;
    }
    int pos = jis_position(c);
    if (pos < 0)
        return 0;
    unsigned row = (unsigned)pos >> 8, column = (unsigned)pos & 0xFF;
    if (type == kEucJp) {
        b[0] = (unsigned char)(row + kEucBase);
        b[1] = (unsigned char)(column + kEucBase);
    } else {
        // The inverse of decode_shift_jis: row 61 gets lead 0x9F and row 62 gets 0xE0.
        b[0] = (unsigned char)((row >> 1) + (row < 62 ? 0x81 : 0xC1));
        // Even rows step over 0x7F, so column 62 becomes 0x7E and column 63 becomes 0x80.
        b[1] = (unsigned char)(row & 1 ? 0x9F + column : 0x40 + column + (column >= 0x3F));
    }
    return put(out, room, b, 2);
}

} // namespace vela
