// setkey and encrypt: the DES block cipher of the traditional interface,
// on blocks of 64 bytes that each carry one bit in their low bit.
#include "accounts/crypt_digest.h"
#include "accounts/des.h"
#include <stdlib.h>
#include <unistd.h>

namespace vela {

namespace {

constexpr int kBlockBits = 64;

// The one key schedule setkey sets and encrypt uses (shared by all
// threads, as the interface has it).  Before any setkey it is all zeros,
// which is the schedule of the all-zero key.
DesKeySchedule shared_schedule;

uint64_t gather(const char *bits)
{
    uint64_t v = 0;
    for (int i = 0; i < kBlockBits; i++)
        v = v << 1 | (bits[i] & 1);
    return v;
}

} // namespace

} // namespace vela

VELA_EXPORT void setkey(const char *key)
{
    uint64_t k = vela::gather(key);
    vela::des_set_key(vela::shared_schedule, k);
    vela::wipe_object(k);
}

VELA_EXPORT void encrypt(char *block, int edflag)
{
    uint64_t v = vela::des_cipher(vela::shared_schedule, vela::gather(block), 0, 1, edflag != 0);
    for (int i = vela::kBlockBits - 1; i >= 0; i--, v >>= 1)
        block[i] = char(v & 1);
}
