// The 48-bit step and the process-wide record (rand48.h).  Unlocked, as
// rand is: concurrent callers may see repeated or skipped values.
#include "utilities/rand48.h"

namespace vela {

unsigned short rand48_state[7] = {0, 0, 0, 0xE66D, 0xDEEC, 0x5, kRand48Addend};

namespace {
constexpr uint64_t kMask48 = (1ull << 48) - 1;

uint64_t words48(const unsigned short *w)
{
    return (uint64_t)w[2] << 32 | (uint64_t)w[1] << 16 | w[0];
}
} // namespace

uint64_t rand48_step(unsigned short *xsubi)
{
    uint64_t a = words48(rand48_state + 3);
    uint64_t x = (a * words48(xsubi) + rand48_state[6]) & kMask48;
    xsubi[0] = (unsigned short)x;
    xsubi[1] = (unsigned short)(x >> 16);
    xsubi[2] = (unsigned short)(x >> 32);
    return x;
}

double rand48_double(uint64_t x)
{
    constexpr uint64_t kOne = 0x3FF0000000000000ull;
    return bit_cast<double>(kOne | x << 4) - 1.0;
}

} // namespace vela
