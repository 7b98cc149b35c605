// rand and srand: a 64-bit linear congruential generator whose top 31 bits
// are the result.  Unlocked, as the standard allows: concurrent callers
// may see a value repeated or skipped, nothing worse.
#include "runtime/base.h"

namespace vela {
namespace {
constexpr uint64_t kLcgMultiplier = 6364136223846793005ull;
uint64_t rand_state;
} // namespace
} // namespace vela

// s = seed - 1, so that seed 1 gives the sequence of a program that never
// seeds (state 0).
VELA_EXPORT void srand(unsigned seed) { vela::rand_state = seed - 1u; }

VELA_EXPORT int rand()
{
    vela::rand_state = vela::rand_state * vela::kLcgMultiplier + 1;
    return (int)(vela::rand_state >> 33);
}
