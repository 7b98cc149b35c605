// The SHA-2 block compression (FIPS 180-4), once for both word sizes.
// SHA-256 and SHA-512 differ only in the word, the number of rounds, the
// round constants and the rotation counts of their four mixing functions;
// a shape record names those, and the compression below is the same code.
//
// The whole message schedule is made before the rounds: with 64-bit words
// on this 32-bit processor every word is two registers, and extending the
// schedule inside the rounds leaves too few for the eight working
// variables.
#pragma once

#include "accounts/crypt_digest.h"

namespace vela __attribute__((visibility("hidden"))) {

template <class Word> inline Word rotate_right(Word x, unsigned n)
{
    return (x >> n) | (x << (8 * sizeof(Word) - n));
}

// Loads the big-endian word at p.
template <class Word> inline Word load_big(const unsigned char *p)
{
    if constexpr (sizeof(Word) == 4)
        return load_word(p, true);
    else
        return uint64_t(load_word(p, true)) << 32 | load_word(p + 4, true);
}

// Shape: Word, kRounds, kConstants (kRounds words), and the rotation and
// shift counts of the schedule's two functions (kSchedule0, kSchedule1:
// two rotations and a shift each) and of the rounds' two (kSum0 on a,
// kSum1 on e: three rotations each).
template <class Shape> void sha2_compress(typename Shape::Word *state, const unsigned char *block)
{
    using Word = typename Shape::Word;
    constexpr int kRounds = Shape::kRounds;
    constexpr const auto &s0 = Shape::kSchedule0, &s1 = Shape::kSchedule1;
    constexpr const auto &r0 = Shape::kSum0, &r1 = Shape::kSum1;
    Word w[kRounds];
    for (int i = 0; i < 16; i++)
        w[i] = load_big<Word>(block + sizeof(Word) * i);
    for (int t = 16; t < kRounds; t++) {
        Word w15 = w[t - 15], w2 = w[t - 2];
        Word x0 = rotate_right(w15, s0[0]) ^ rotate_right(w15, s0[1]) ^ (w15 >> s0[2]);
        Word x1 = rotate_right(w2, s1[0]) ^ rotate_right(w2, s1[1]) ^ (w2 >> s1[2]);
        w[t] = w[t - 16] + x0 + w[t - 7] + x1;
    }
    Word v[8];
    for (int i = 0; i < 8; i++)
        v[i] = state[i];
    // Eight rounds per pass, each naming the working variables in its
    // turn, so that no round moves them.
    for (int i = 0; i < kRounds; i += 8) {
#pragma GCC unroll 8
        for (int j = 0; j < 8; j++) {
            int t = i + j;
            Word &a = v[(8 - j) & 7], &b = v[(9 - j) & 7], &c = v[(10 - j) & 7], &d = v[(11 - j) & 7];
            Word &e = v[(12 - j) & 7], &f = v[(13 - j) & 7], &g = v[(14 - j) & 7], &h = v[(15 - j) & 7];
            Word t1 = h + (rotate_right(e, r1[0]) ^ rotate_right(e, r1[1]) ^ rotate_right(e, r1[2])) +
                      (g ^ (e & (f ^ g))) + Shape::kConstants[t] + w[t];
            Word t2 = (rotate_right(a, r0[0]) ^ rotate_right(a, r0[1]) ^ rotate_right(a, r0[2])) +
                      ((a & b) | (c & (a | b)));
            d += t1;
            h = t1 + t2;
        }
    }
    for (int i = 0; i < 8; i++)
        state[i] += v[i];
    wipe_object(w);
    wipe_object(v);
}

} // namespace vela
