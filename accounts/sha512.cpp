// SHA-512 (FIPS 180-4): the block compression and the context, for
// SHA-512-crypt.
#include "accounts/crypt_digest.h"
#include "accounts/crypt_tables.h"
#include "accounts/sha2.h"

namespace vela {

namespace {

struct Sha512Shape {
    using Word = uint64_t;
    // Must be a multiple of eight, because the compression runs eight rounds per pass; 80 makes
    // ten passes.
    static constexpr int kRounds = 80;
    static constexpr const Word (&kConstants)[kRounds] = kSha512Rounds;
    // Counts above 31 are valid for 64-bit words: rotating right by 61 equals rotating left by 3.
    static constexpr unsigned kSchedule0[3] = {1, 8, 7}, kSchedule1[3] = {19, 61, 6};
    static constexpr unsigned kSum0[3] = {28, 34, 39}, kSum1[3] = {14, 18, 41};
};

} // namespace

void Sha512Traits::start(uint64_t *state)
{
    for (int i = 0; i < 8; i++)
        state[i] = kSha512Initial[i];
}

void Sha512Traits::compress(uint64_t *state, const unsigned char *block)
{
    // Consumes 128 bytes, sixteen big-endian words of eight bytes.
    sha2_compress<Sha512Shape>(state, block);
}

template struct Digest<Sha512Traits>;

} // namespace vela
