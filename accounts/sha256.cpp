// SHA-256 (FIPS 180-4): the block compression and the context, for
// SHA-256-crypt.
#include "accounts/crypt_digest.h"
#include "accounts/crypt_tables.h"

namespace vela {

namespace {

inline uint32_t rotr(uint32_t x, unsigned n)
{
    return (x >> n) | (x << (32 - n));
}

} // namespace

void Sha256Traits::start(uint32_t *state)
{
    for (int i = 0; i < 8; i++)
        state[i] = kSha256Initial[i];
}

void Sha256Traits::compress(uint32_t *state, const unsigned char *block)
{
    uint32_t w[64];
    for (int i = 0; i < 16; i++)
        w[i] = load_word(block + 4 * i, true);
    for (int i = 16; i < 64; i++) {
        uint32_t s0 = rotr(w[i - 15], 7) ^ rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
        uint32_t s1 = rotr(w[i - 2], 17) ^ rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
        w[i] = w[i - 16] + s0 + w[i - 7] + s1;
    }
    uint32_t v[8];
    for (int i = 0; i < 8; i++)
        v[i] = state[i];
    // Eight rounds per pass, each naming the working variables in its
    // turn, so that no round moves them.
    for (int i = 0; i < 64; i += 8) {
#pragma GCC unroll 8
        for (int j = 0; j < 8; j++) {
            int t = i + j;
            uint32_t &a = v[(8 - j) & 7], &b = v[(9 - j) & 7], &c = v[(10 - j) & 7], &d = v[(11 - j) & 7];
            uint32_t &e = v[(12 - j) & 7], &f = v[(13 - j) & 7], &g = v[(14 - j) & 7], &h = v[(15 - j) & 7];
            uint32_t t1 = h + (rotr(e, 6) ^ rotr(e, 11) ^ rotr(e, 25)) + (g ^ (e & (f ^ g))) +
                          kSha256Rounds[t] + w[t];
            uint32_t t2 = (rotr(a, 2) ^ rotr(a, 13) ^ rotr(a, 22)) + ((a & b) | (c & (a | b)));
            d += t1;
            h = t1 + t2;
        }
    }
    for (int i = 0; i < 8; i++)
        state[i] += v[i];
    wipe_object(w);
    wipe_object(v);
}

template struct Digest<Sha256Traits>;

} // namespace vela
