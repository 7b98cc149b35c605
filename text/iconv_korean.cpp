// EUC-KR and its extension CP949, decode only.
//
// KS X 1001 has 2,350 of the 11,172 Hangul syllables; CP949 gives the
// other 8,822, in code point order, codes of lead 0x81-0xC6 with the trail
// bytes that KS X 1001 does not use.  The n-th of them is not stored: KS X
// 1001's Hangul rows hold its syllables in ascending order, and the
// syllable is found by counting those below it.
#include "text/charset.h"
#include <errno.h>

namespace vela {
namespace {

constexpr uint32_t kHangulFirst = 0xAC00;
constexpr unsigned kKscHangul = 15 * kKscColumns, kKscHangulCount = 2350;  // rows 0xB0-0xC8
constexpr unsigned kExtensionCount = 11172 - kKscHangulCount;
constexpr unsigned kLowLeadTrails = 178;    // leads 0x81-0xA0: A-Z, a-z, 0x81-0xFE
constexpr unsigned kHighLeadTrails = 84;    // leads 0xA1-0xC6: A-Z, a-z, 0x81-0xA0
constexpr unsigned kLowLeadCodes = 32 * kLowLeadTrails;
constexpr unsigned kLastLead = 0xC6, kLastLeadTrail = 'R';

constexpr Decoded error(int e) { return {-e, 0}; }

// The number of an extension trail byte (A-Z, a-z, then 0x81 up), or -1.
inline int trail_number(unsigned t)
{
    if (t - 'A' <= 25)
        return (int)(t - 'A');
    if (t - 'a' <= 25)
        return (int)(t - 'a' + 26);
    if (t - 0x81 <= 0xFE - 0x81)
        return (int)(t - 0x81 + 52);
    return -1;
}

// The seq-th syllable that KS X 1001 leaves out.  With p_j the position
// of its j-th syllable above U+AC00, p_j - j syllables are missing below
// it, and the answer lies above exactly those p_j with p_j - j <= seq.
uint32_t extension_syllable(unsigned seq)
{
    const uint16_t *ksc = kKsc5601 + kKscHangul;
    unsigned lo = 0, hi = kKscHangulCount;
    while (lo < hi) {
        unsigned mid = (lo + hi) / 2;
        if (ksc[mid] - kHangulFirst - mid <= seq)
            lo = mid + 1;
        else
            hi = mid;
    }
    return kHangulFirst + seq + lo;
}

} // namespace

Decoded decode_korean(const unsigned char *s, size_t n)
{
    unsigned b = s[0];
    if (b < 0x80)
        return {(int32_t)b, 1};
    if (b < 0x81 || b > 0xFD)
        return error(EILSEQ);
    if (n < 2)
        return error(EINVAL);
    unsigned t = s[1];
    if (b >= 0xA1 && t - 0xA1 <= 0xFE - 0xA1) {
        uint32_t c = kKsc5601[(b - 0xA1) * kKscColumns + t - 0xA1];
        return c ? Decoded{(int32_t)c, 2} : error(EILSEQ);
    }
    int number = trail_number(t);
    if (number < 0 || b > kLastLead || (b == kLastLead && t > kLastLeadTrail))
        return error(EILSEQ);
    unsigned seq = b < 0xA1 ? (b - 0x81) * kLowLeadTrails + (unsigned)number
                            : kLowLeadCodes + (b - 0xA1) * kHighLeadTrails + (unsigned)number;
    if (seq >= kExtensionCount)
        return error(EILSEQ);
    return {(int32_t)extension_syllable(seq), 2};
}

} // namespace vela
