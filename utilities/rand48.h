// The 48-bit linear congruential generators: X = (a X + c) mod 2^48.
//
// The process-wide record is seven 16-bit words, least significant first:
// X (three words), a (three words), c; erand48, nrand48 and jrand48 step
// the caller's X with the process-wide a and c.
#pragma once

#include "runtime/base.h"

namespace vela __attribute__((visibility("hidden"))) {

constexpr uint64_t kRand48Multiplier = 0x5DEECE66Dull;
constexpr unsigned short kRand48Addend = 0xB;

extern unsigned short rand48_state[7];

// Steps the three words at xsubi and returns the new X.
uint64_t rand48_step(unsigned short *xsubi);

// X as the top 48 bits of the fraction of a double in [1, 2), less 1.
double rand48_double(uint64_t x);

} // namespace vela
