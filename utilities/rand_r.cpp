// rand_r: a 32-bit linear congruential step on the caller's seed, tempered
// so that the low bits of the result are not the generator's weak ones.
#include "runtime/base.h"

VELA_EXPORT int rand_r(unsigned *seed)
{
    unsigned v = *seed = *seed * 1103515245u + 12345u;
    v ^= v >> 11;
    v ^= (v << 7) & 0x9D2C5680u;
    v ^= (v << 15) & 0xEFC60000u;
    v ^= v >> 18;
    return (int)(v >> 1);
}
