// The DES block cipher (FIPS 46-3) as the password hashes and the
// setkey/encrypt interface use it.
//
// A 64-bit block or key is a uint64_t whose most significant bit is bit 1
// of the standard's numbering.  Each of the 16 subkeys is kept as two
// 24-bit halves (bits 1-24 and 25-48), the shape in which the round works
// on the expansion of the right half: the password hashes' salt swaps bit
// i of the left half with bit i of the right half of that expansion.
#pragma once

#include "runtime/base.h"

namespace vela __attribute__((visibility("hidden"))) {

struct DesKeySchedule {
    uint32_t left[16];
    uint32_t right[16];
};

void des_set_key(DesKeySchedule &schedule, uint64_t key);

// Enciphers (or, with decrypt, deciphers) block `count` times in a row
// with the expansion swaps of `salt_mask` (24 bits; bit 23 swaps the first
// bits of the two halves).  The initial and final permutations are done
// once: between two encipherings they cancel.
uint64_t des_cipher(const DesKeySchedule &schedule, uint64_t block, uint32_t salt_mask, uint32_t count,
                    bool decrypt = false);

} // namespace vela
