// The Chinese charsets of iconv, decode only: GB18030, GBK and GB2312
// through the GB18030 two-byte table, and Big5 with the HKSCS additions.
//
// GB18030's four-byte codes of the Basic Multilingual Plane are not stored:
// their linear index counts, in code point order, the code points above
// 0x7F outside the surrogates that the two-byte table leaves out.  Finding
// the i-th of those takes a bit map of the covered code points with a
// running count per block of 256; both are computed from the two-byte
// table on first use.  Computing twice gives the same bits and counts, so
// threads that race to it only repeat work (every store is atomic).
#include "text/charset.h"
#include <errno.h>

namespace vela {
namespace {

constexpr uint32_t kEuro = 0x20AC;  // GBK's single byte 0x80
constexpr unsigned kBmpFourByteCodes = 39420;
constexpr unsigned kSupplementaryLead = 0x90;  // four-byte codes from here: U+10000 up
constexpr unsigned kLinearPerLead = 10 * 126 * 10;
constexpr unsigned kBlocks = 0x10000 / 256, kWordsPerBlock = 256 / 32;

struct FreeMap {
    uint32_t covered[0x10000 / 32];  // bit set: no four-byte code
    uint16_t before[kBlocks + 1];    // the free code points below block k
};
FreeMap free_map;
int free_map_ready;

void build_free_map()
{
    auto set = [](uint32_t c) { __atomic_fetch_or(&free_map.covered[c / 32], 1u << (c % 32), __ATOMIC_RELAXED); };
    for (uint32_t c = 0; c < 0x80; c++)
        set(c);
    for (uint32_t c = 0xD800; c < 0xE000; c++)
        set(c);
    for (uint16_t c : kGbTwoByte)
        set(c);
    unsigned count = 0;
    for (unsigned k = 0; k < kBlocks; k++) {
        __atomic_store_n(&free_map.before[k], (uint16_t)count, __ATOMIC_RELAXED);
        for (unsigned w = 0; w < kWordsPerBlock; w++)
            count += 32 - __builtin_popcount(__atomic_load_n(&free_map.covered[k * kWordsPerBlock + w], __ATOMIC_RELAXED));
    }
    __atomic_store_n(&free_map.before[kBlocks], (uint16_t)count, __ATOMIC_RELAXED);
    __atomic_store_n(&free_map_ready, 1, __ATOMIC_RELEASE);
}

// The code point of the four-byte code with BMP linear index i.
uint32_t bmp_four_byte(unsigned i)
{
    if (!__atomic_load_n(&free_map_ready, __ATOMIC_ACQUIRE))
        build_free_map();
    unsigned lo = 0, hi = kBlocks;  // the last block with before <= i
    while (hi - lo > 1) {
        unsigned mid = (lo + hi) / 2;
        if (free_map.before[mid] <= i)
            lo = mid;
        else
            hi = mid;
    }
    unsigned rank = i - free_map.before[lo];
    for (unsigned w = lo * kWordsPerBlock;; w++) {
        uint32_t bits = ~free_map.covered[w];
        unsigned have = (unsigned)__builtin_popcount(bits);
        if (rank < have) {
            while (rank--)
                bits &= bits - 1;
            return w * 32 + (uint32_t)__builtin_ctz(bits);
        }
        rank -= have;
    }
}

constexpr Decoded error(int e) { return {-e, 0}; }

inline bool is_digit(unsigned b) { return b - '0' <= 9; }

Decoded decode_gb(unsigned type, const unsigned char *s, size_t n)
{
    unsigned b = s[0];
    if (b < 0x80)
        return {(int32_t)b, 1};
    if (b == 0x80 && type == kGbk)
        return {(int32_t)kEuro, 1};
    unsigned low = type == kGb2312 ? 0xA1 : 0x81;
    if (b < low || b == 0xFF)
        return error(EILSEQ);
    if (n < 2)
        return error(EINVAL);
    unsigned t = s[1];
    if (type == kGb18030 && is_digit(t)) {
        if (n >= 3 && (s[2] < 0x81 || s[2] == 0xFF))
            return error(EILSEQ);
        if (n < 4)
            return error(EINVAL);
        if (!is_digit(s[3]))
            return error(EILSEQ);
        unsigned i = (((b - 0x81) * 10 + (t - '0')) * 126 + (s[2] - 0x81)) * 10 + (s[3] - '0');
        if (i < kBmpFourByteCodes)
            return {(int32_t)bmp_four_byte(i), 4};
        unsigned first = (kSupplementaryLead - 0x81) * kLinearPerLead;
        if (i >= first && i - first < 0x100000)
            return {(int32_t)(0x10000 + i - first), 4};
        return error(EILSEQ);
    }
    if (t < (type == kGb2312 ? 0xA1 : 0x40) || t == 0x7F || t == 0xFF)
        return error(EILSEQ);
    return {kGbTwoByte[(b - 0x81) * kGbColumns + t - 0x40 - (t > 0x7F)], 2};
}

// Big5: trails 0x40-0x7E and 0xA1-0xFE, 157 columns.
Decoded decode_big5(const unsigned char *s, size_t n)
{
    unsigned b = s[0];
    if (b < 0x80)
        return {(int32_t)b, 1};
    if (b < kBig5FirstLead || b == 0xFF)
        return error(EILSEQ);
    if (n < 2)
        return error(EINVAL);
    unsigned t = s[1], column;
    if (t - 0x40 <= 0x7E - 0x40)
        column = t - 0x40;
    else if (t - 0xA1 <= 0xFE - 0xA1)
        column = t - 0x62;
    else
        return error(EILSEQ);
    unsigned i = (b - kBig5FirstLead) * kBig5Columns + column;
    uint32_t c = kBig5[i];
    if (kBig5Plane2[i / 8] >> (i % 8) & 1)
        return {(int32_t)(c + 0x20000), 2};
    if (!c)
        return error(EILSEQ);
    if (c - 0xDC00 <= 0xFF)
        return {kPair, 2, kHkscsPairs + (c - 0xDC00) * kPairBytes};
    return {(int32_t)c, 2};
}

} // namespace

Decoded decode_chinese(unsigned type, const unsigned char *s, size_t n)
{
    return type == kBig5Hkscs ? decode_big5(s, n) : decode_gb(type, s, n);
}

} // namespace vela
