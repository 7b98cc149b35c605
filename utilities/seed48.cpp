// Seeding the 48-bit generators: seed48 and srand48 restore the standard
// multiplier and addend, lcong48 replaces all seven words.
#include "utilities/rand48.h"

using namespace vela;

namespace vela {
namespace {
unsigned short previous_seed[3];
constexpr unsigned short kSrand48Low = 0x330E;
} // namespace
} // namespace vela

VELA_EXPORT unsigned short *seed48(unsigned short seed16v[3])
{
    __builtin_memcpy(previous_seed, rand48_state, sizeof previous_seed);
    __builtin_memcpy(rand48_state, seed16v, 3 * sizeof(unsigned short));
    rand48_state[3] = (unsigned short)kRand48Multiplier;
    rand48_state[4] = (unsigned short)(kRand48Multiplier >> 16);
    rand48_state[5] = (unsigned short)(kRand48Multiplier >> 32);
    rand48_state[6] = kRand48Addend;
    return previous_seed;
}

VELA_EXPORT void srand48(long seedval)
{
    unsigned short s[3] = {kSrand48Low, (unsigned short)seedval, (unsigned short)((unsigned long)seedval >> 16)};
    seed48(s);
}

VELA_EXPORT void lcong48(unsigned short param[7])
{
    __builtin_memcpy(rand48_state, param, sizeof rand48_state);
}
