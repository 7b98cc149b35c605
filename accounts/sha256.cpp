// SHA-256 (FIPS 180-4): the block compression and the context, for
// SHA-256-crypt.
#include "accounts/crypt_digest.h"
#include "accounts/crypt_tables.h"
#include "accounts/sha2.h"

namespace vela {

namespace {

// Supplies the 32-bit parameters from which sha2_compress builds SHA-256, while the traits below
// connect that compression and the initial state to the shared Digest template.
struct Sha256Shape {
    using Word = uint32_t;
    static constexpr int kRounds = 64;
    // A reference to an array of exactly kRounds words: a table of another length would not
    // compile.
    static constexpr const Word (&kConstants)[kRounds] = kSha256Rounds;
    static constexpr unsigned kSchedule0[3] = {7, 18, 3}, kSchedule1[3] = {17, 19, 10};
    static constexpr unsigned kSum0[3] = {2, 13, 22}, kSum1[3] = {6, 11, 25};
};

} // namespace

void Sha256Traits::start(uint32_t *state)
{
    for (int i = 0; i < 8; i++)
        state[i] = kSha256Initial[i];
}

void Sha256Traits::compress(uint32_t *state, const unsigned char *block)
{
    sha2_compress<Sha256Shape>(state, block);
}

template struct Digest<Sha256Traits>;

} // namespace vela
