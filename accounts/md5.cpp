// MD5 (RFC 1321): the block compression and the context, for MD5-crypt.
#include "accounts/crypt_digest.h"
#include "accounts/crypt_tables.h"

namespace vela {

namespace {

// The shift of each step, by round (four steps repeat within a round).
constexpr unsigned char kMd5Shift[4][4] = {
    {7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

inline uint32_t rotl(uint32_t x, unsigned n)
{
    // The count must lie between 1 and 31, since a shift by 32 is undefined; the table's counts
    // run from 4 to 23.
    return (x << n) | (x >> (32 - n));
}

} // namespace

void Md5Traits::start(uint32_t *state)
{
    state[0] = 0x67452301u;
    state[1] = 0xefcdab89u;
    state[2] = 0x98badcfeu;
    state[3] = 0x10325476u;
}

void Md5Traits::compress(uint32_t *state, const unsigned char *block)
{
    uint32_t m[16];
    // MD5 reads its words little-endian, hence the false here where SHA-2 passes true.
    for (int i = 0; i < 16; i++)
        m[i] = load_word(block + 4 * i, false);
    uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
#pragma GCC unroll 64
    for (int i = 0; i < 64; i++) {
        uint32_t f;
        int g;
        // The round is i / 16, and g picks its message word: step 17 is in round 1 and takes word
        // (5 * 17 + 1) & 15 = 6.
        switch (i >> 4) {
        // Takes the bits of c where b is set and those of d elsewhere, without needing a
        // complement.
        case 0: f = d ^ (b & (c ^ d)); g = i; break;
        case 1: f = c ^ (d & (b ^ c)); g = (5 * i + 1) & 15; break;
        case 2: f = b ^ c ^ d; g = (3 * i + 5) & 15; break;
        default: f = c ^ (b | ~d); g = (7 * i) & 15; break;
        }
        uint32_t t = d;
        d = c;
        c = b;
        b = b + rotl(a + f + kMd5Sine[i] + m[g], kMd5Shift[i >> 4][i & 3]);
        a = t;
    }
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
    // The words are a copy of the block, which may hold password bytes.
    wipe_object(m);
}

template struct Digest<Md5Traits>;

} // namespace vela
