// SHA-512 (FIPS 180-4): the block compression and the context, for
// SHA-512-crypt.
#include "accounts/crypt_digest.h"
#include "accounts/crypt_tables.h"

namespace vela {

namespace {

inline uint64_t rotr(uint64_t x, unsigned n)
{
    return (x >> n) | (x << (64 - n));
}

} // namespace

void Sha512Traits::start(uint64_t *state)
{
    for (int i = 0; i < 8; i++)
        state[i] = kSha512Initial[i];
}

// The whole message schedule is made before the rounds: on this 32-bit
// processor every 64-bit word is two registers, and extending the schedule
// inside the rounds leaves too few of them for the eight working variables.
void Sha512Traits::compress(uint64_t *state, const unsigned char *block)
{
    uint64_t w[80];
    for (int i = 0; i < 16; i++)
        w[i] = uint64_t(load_word(block + 8 * i, true)) << 32 | load_word(block + 8 * i + 4, true);
    for (int t = 16; t < 80; t++) {
        uint64_t w15 = w[t - 15], w2 = w[t - 2];
        uint64_t s0 = rotr(w15, 1) ^ rotr(w15, 8) ^ (w15 >> 7);
        uint64_t s1 = rotr(w2, 19) ^ rotr(w2, 61) ^ (w2 >> 6);
        w[t] = w[t - 16] + s0 + w[t - 7] + s1;
    }
    uint64_t v[8];
    for (int i = 0; i < 8; i++)
        v[i] = state[i];
    // Eight rounds per pass, each naming the working variables in its
    // turn, so that no round moves them: on this processor every move of
    // a 64-bit variable is two instructions.
    for (int i = 0; i < 80; i += 8) {
#pragma GCC unroll 8
        for (int j = 0; j < 8; j++) {
            int t = i + j;
            uint64_t &a = v[(8 - j) & 7], &b = v[(9 - j) & 7], &c = v[(10 - j) & 7], &d = v[(11 - j) & 7];
            uint64_t &e = v[(12 - j) & 7], &f = v[(13 - j) & 7], &g = v[(14 - j) & 7], &h = v[(15 - j) & 7];
            uint64_t t1 = h + (rotr(e, 14) ^ rotr(e, 18) ^ rotr(e, 41)) + (g ^ (e & (f ^ g))) +
                          kSha512Rounds[t] + w[t];
            uint64_t t2 = (rotr(a, 28) ^ rotr(a, 34) ^ rotr(a, 39)) + ((a & b) | (c & (a | b)));
            d += t1;
            h = t1 + t2;
        }
    }
    for (int i = 0; i < 8; i++)
        state[i] += v[i];
    wipe_object(w);
    wipe_object(v);
}

template struct Digest<Sha512Traits>;

} // namespace vela
