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

// The message schedule is kept as a ring of 16 words: on this 32-bit
// processor every 64-bit word is two registers, and a full 80-word schedule
// costs 640 bytes of stack traffic per block.
void Sha512Traits::compress(uint64_t *state, const unsigned char *block)
{
    uint64_t w[16];
    for (int i = 0; i < 16; i++) {
        uint64_t v = 0;
        for (int j = 0; j < 8; j++)
            v = v << 8 | block[8 * i + j];
        w[i] = v;
    }
    uint64_t a = state[0], b = state[1], c = state[2], d = state[3];
    uint64_t e = state[4], f = state[5], g = state[6], h = state[7];
    for (int i = 0; i < 80; i++) {
        if (i >= 16) {
            uint64_t w15 = w[(i - 15) & 15], w2 = w[(i - 2) & 15];
            uint64_t s0 = rotr(w15, 1) ^ rotr(w15, 8) ^ (w15 >> 7);
            uint64_t s1 = rotr(w2, 19) ^ rotr(w2, 61) ^ (w2 >> 6);
            w[i & 15] += s0 + w[(i - 7) & 15] + s1;
        }
        uint64_t t1 = h + (rotr(e, 14) ^ rotr(e, 18) ^ rotr(e, 41)) + (g ^ (e & (f ^ g))) +
                      kSha512Rounds[i] + w[i & 15];
        uint64_t t2 = (rotr(a, 28) ^ rotr(a, 34) ^ rotr(a, 39)) + ((a & b) | (c & (a | b)));
        h = g;
        g = f;
        f = e;
        e = d + t1;
        d = c;
        c = b;
        b = a;
        a = t1 + t2;
    }
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
    state[4] += e;
    state[5] += f;
    state[6] += g;
    state[7] += h;
    wipe_object(w);
}

template struct Digest<Sha512Traits>;

} // namespace vela
