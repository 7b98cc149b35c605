// The DES block cipher: key schedule and the iterated encipherment with
// the salted expansion of the password hashes.
//
// The S-boxes and the permutation P are folded at compile time into eight
// tables of 64 words (kSp): the round looks up each 6-bit group of the
// expanded, salted and keyed right half and ORs the eight words, which are
// the S-box outputs already in their permuted places.  The key schedule and
// the initial and final permutations run bit by bit: they are done once per
// key and once per hash, against 16 rounds per encipherment and 25 (or up
// to 2^24 - 1) encipherments per hash.
#include "accounts/des.h"

namespace vela {

namespace {

// The tables of the standard; positions count from 1 at the most
// significant bit.
constexpr unsigned char kInitialPermutation[64] = {
    58, 50, 42, 34, 26, 18, 10, 2, 60, 52, 44, 36, 28, 20, 12, 4,
    62, 54, 46, 38, 30, 22, 14, 6, 64, 56, 48, 40, 32, 24, 16, 8,
    57, 49, 41, 33, 25, 17, 9,  1, 59, 51, 43, 35, 27, 19, 11, 3,
    61, 53, 45, 37, 29, 21, 13, 5, 63, 55, 47, 39, 31, 23, 15, 7};

constexpr unsigned char kPermutation[32] = {
    16, 7, 20, 21, 29, 12, 28, 17, 1,  15, 23, 26, 5,  18, 31, 10,
    2,  8, 24, 14, 32, 27, 3,  9,  19, 13, 30, 6,  22, 11, 4,  25};

// Permuted choice 1: the 56 key bits (parity bits dropped) as C then D.
constexpr unsigned char kKeyChoice1[56] = {
    57, 49, 41, 33, 25, 17, 9,  1,  58, 50, 42, 34, 26, 18,
    10, 2,  59, 51, 43, 35, 27, 19, 11, 3,  60, 52, 44, 36,
    63, 55, 47, 39, 31, 23, 15, 7,  62, 54, 46, 38, 30, 22,
    14, 6,  61, 53, 45, 37, 29, 21, 13, 5,  28, 20, 12, 4};

// Permuted choice 2: the 48 subkey bits from the 56 bits of C and D.
constexpr unsigned char kKeyChoice2[48] = {
    14, 17, 11, 24, 1,  5,  3,  28, 15, 6,  21, 10,
    23, 19, 12, 4,  26, 8,  16, 7,  27, 20, 13, 2,
    41, 52, 31, 37, 47, 55, 30, 40, 51, 45, 33, 48,
    44, 49, 39, 56, 34, 53, 46, 42, 50, 36, 29, 32};

// How far C and D rotate left before each round's subkey is chosen.
constexpr unsigned char kKeyRotation[16] = {1, 1, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 1};

constexpr unsigned char kSBox[8][4][16] = {
    {{14, 4, 13, 1, 2, 15, 11, 8, 3, 10, 6, 12, 5, 9, 0, 7},
     {0, 15, 7, 4, 14, 2, 13, 1, 10, 6, 12, 11, 9, 5, 3, 8},
     {4, 1, 14, 8, 13, 6, 2, 11, 15, 12, 9, 7, 3, 10, 5, 0},
     {15, 12, 8, 2, 4, 9, 1, 7, 5, 11, 3, 14, 10, 0, 6, 13}},
    {{15, 1, 8, 14, 6, 11, 3, 4, 9, 7, 2, 13, 12, 0, 5, 10},
     {3, 13, 4, 7, 15, 2, 8, 14, 12, 0, 1, 10, 6, 9, 11, 5},
     {0, 14, 7, 11, 10, 4, 13, 1, 5, 8, 12, 6, 9, 3, 2, 15},
     {13, 8, 10, 1, 3, 15, 4, 2, 11, 6, 7, 12, 0, 5, 14, 9}},
    {{10, 0, 9, 14, 6, 3, 15, 5, 1, 13, 12, 7, 11, 4, 2, 8},
     {13, 7, 0, 9, 3, 4, 6, 10, 2, 8, 5, 14, 12, 11, 15, 1},
     {13, 6, 4, 9, 8, 15, 3, 0, 11, 1, 2, 12, 5, 10, 14, 7},
     {1, 10, 13, 0, 6, 9, 8, 7, 4, 15, 14, 3, 11, 5, 2, 12}},
    {{7, 13, 14, 3, 0, 6, 9, 10, 1, 2, 8, 5, 11, 12, 4, 15},
     {13, 8, 11, 5, 6, 15, 0, 3, 4, 7, 2, 12, 1, 10, 14, 9},
     {10, 6, 9, 0, 12, 11, 7, 13, 15, 1, 3, 14, 5, 2, 8, 4},
     {3, 15, 0, 6, 10, 1, 13, 8, 9, 4, 5, 11, 12, 7, 2, 14}},
    {{2, 12, 4, 1, 7, 10, 11, 6, 8, 5, 3, 15, 13, 0, 14, 9},
     {14, 11, 2, 12, 4, 7, 13, 1, 5, 0, 15, 10, 3, 9, 8, 6},
     {4, 2, 1, 11, 10, 13, 7, 8, 15, 9, 12, 5, 6, 3, 0, 14},
     {11, 8, 12, 7, 1, 14, 2, 13, 6, 15, 0, 9, 10, 4, 5, 3}},
    {{12, 1, 10, 15, 9, 2, 6, 8, 0, 13, 3, 4, 14, 7, 5, 11},
     {10, 15, 4, 2, 7, 12, 9, 5, 6, 1, 13, 14, 0, 11, 3, 8},
     {9, 14, 15, 5, 2, 8, 12, 3, 7, 0, 4, 10, 1, 13, 11, 6},
     {4, 3, 2, 12, 9, 5, 15, 10, 11, 14, 1, 7, 6, 0, 8, 13}},
    {{4, 11, 2, 14, 15, 0, 8, 13, 3, 12, 9, 7, 5, 10, 6, 1},
     {13, 0, 11, 7, 4, 9, 1, 10, 14, 3, 5, 12, 2, 15, 8, 6},
     {1, 4, 11, 13, 12, 3, 7, 14, 10, 15, 6, 8, 0, 5, 9, 2},
     {6, 11, 13, 8, 1, 4, 10, 7, 9, 5, 0, 15, 14, 2, 3, 12}},
    {{13, 2, 8, 4, 6, 15, 11, 1, 10, 9, 3, 14, 5, 0, 12, 7},
     {1, 15, 13, 8, 10, 3, 7, 4, 12, 5, 6, 11, 0, 14, 9, 2},
     {7, 11, 4, 1, 9, 12, 14, 2, 0, 6, 10, 13, 15, 3, 5, 8},
     {2, 1, 14, 7, 4, 10, 8, 13, 15, 12, 9, 0, 3, 5, 6, 11}}};

// Every row of every S-box is a permutation of 0..15, and every
// permutation table names each of its input positions at most once: a
// mistyped entry fails the build.
consteval bool tables_are_consistent()
{
    for (auto &box : kSBox)
        for (auto &row : box) {
            unsigned seen = 0;
            for (unsigned char v : row)
                seen |= 1u << v;
            if (seen != 0xffff)
                return false;
        }
    auto distinct = [](const unsigned char *t, int n, int range) {
        uint64_t seen = 0;
        for (int i = 0; i < n; i++) {
            if (t[i] < 1 || t[i] > range || (seen >> (t[i] - 1) & 1))
                return false;
            seen |= uint64_t(1) << (t[i] - 1);
        }
        return true;
    };
    bool parity_dropped = true;
    for (unsigned char v : kKeyChoice1)
        parity_dropped &= v % 8 != 0;
    return distinct(kInitialPermutation, 64, 64) && distinct(kPermutation, 32, 32) &&
           distinct(kKeyChoice1, 56, 64) && parity_dropped && distinct(kKeyChoice2, 48, 56);
}
static_assert(tables_are_consistent());

// Picks n bits from the `width`-bit value in: bit i of the result
// (counting from its most significant bit) is bit table[i] of in.
constexpr uint64_t permute(uint64_t in, int width, const unsigned char *table, int n)
{
    uint64_t out = 0;
    for (int i = 0; i < n; i++)
        out = out << 1 | (in >> (width - table[i]) & 1);
    return out;
}

struct SpTables {
    uint32_t t[8][64];
};

// kSp.t[s][v]: S-box s applied to the six bits v (outer bits choose the
// row, inner four the column), put in its nibble and permuted by P.
consteval SpTables make_sp_tables()
{
    SpTables sp{};
    for (int s = 0; s < 8; s++)
        for (int v = 0; v < 64; v++) {
            int row = (v >> 4 & 2) | (v & 1);
            int column = v >> 1 & 15;
            uint32_t raw = uint32_t(kSBox[s][row][column]) << (28 - 4 * s);
            sp.t[s][v] = (uint32_t)permute(raw, 32, kPermutation, 32);
        }
    return sp;
}
constexpr SpTables kSp = make_sp_tables();

struct FinalPermutation {
    unsigned char t[64];
};

consteval FinalPermutation invert_initial_permutation()
{
    FinalPermutation f{};
    for (int i = 0; i < 64; i++)
        f.t[kInitialPermutation[i] - 1] = (unsigned char)(i + 1);
    return f;
}
constexpr FinalPermutation kFinalPermutation = invert_initial_permutation();

constexpr uint32_t kHalfMask = 0xffffff;   // 24 bits
constexpr uint32_t kHalfKeyMask = 0xfffffff; // 28 bits of C or D

inline uint32_t rotr(uint32_t x, unsigned n)
{
    return (x >> n) | (x << ((32 - n) & 31));
}

// The expansion E of r as two 24-bit halves: group i of six bits is bits
// 4i .. 4i+5 of r (counting from 1, bit 0 being bit 32 and bit 33 bit 1).
inline void expand(uint32_t r, uint32_t &left, uint32_t &right)
{
    left = (rotr(r, 27) & 63) << 18 | (rotr(r, 23) & 63) << 12 | (rotr(r, 19) & 63) << 6 |
           (rotr(r, 15) & 63);
    right = (rotr(r, 11) & 63) << 18 | (rotr(r, 7) & 63) << 12 | (rotr(r, 3) & 63) << 6 |
            (rotr(r, 31) & 63);
}

} // namespace

void des_set_key(DesKeySchedule &schedule, uint64_t key)
{
    uint64_t cd = permute(key, 64, kKeyChoice1, 56);
    uint32_t c = uint32_t(cd >> 28) & kHalfKeyMask;
    uint32_t d = uint32_t(cd) & kHalfKeyMask;
    for (int round = 0; round < 16; round++) {
        unsigned n = kKeyRotation[round];
        c = ((c << n) | (c >> (28 - n))) & kHalfKeyMask;
        d = ((d << n) | (d >> (28 - n))) & kHalfKeyMask;
        uint64_t sub = permute(uint64_t(c) << 28 | d, 56, kKeyChoice2, 48);
        schedule.left[round] = uint32_t(sub >> 24) & kHalfMask;
        schedule.right[round] = uint32_t(sub) & kHalfMask;
    }
}

uint64_t des_cipher(const DesKeySchedule &schedule, uint64_t block, uint32_t salt_mask, uint32_t count,
                    bool decrypt)
{
    uint64_t in = permute(block, 64, kInitialPermutation, 64);
    uint32_t l = uint32_t(in >> 32), r = uint32_t(in);
    int first = decrypt ? 15 : 0, step = decrypt ? -1 : 1;
    while (count--) {
        for (int i = 0, k = first; i < 16; i++, k += step) {
            uint32_t el, er;
            expand(r, el, er);
            uint32_t swap = (el ^ er) & salt_mask;
            el ^= swap ^ schedule.left[k];
            er ^= swap ^ schedule.right[k];
            uint32_t f = kSp.t[0][el >> 18] | kSp.t[1][el >> 12 & 63] | kSp.t[2][el >> 6 & 63] |
                         kSp.t[3][el & 63] | kSp.t[4][er >> 18] | kSp.t[5][er >> 12 & 63] |
                         kSp.t[6][er >> 6 & 63] | kSp.t[7][er & 63];
            uint32_t t = l ^ f;
            l = r;
            r = t;
        }
        // The output of an encipherment is R16 L16; the next one's initial
        // permutation undoes the final one, leaving the halves swapped.
        uint32_t t = l;
        l = r;
        r = t;
    }
    return permute(uint64_t(l) << 32 | r, 64, kFinalPermutation.t, 64);
}

} // namespace vela
