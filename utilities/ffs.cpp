// ffs, ffsl, ffsll: the position, from 1, of the lowest set bit; 0 for 0.
#include "runtime/base.h"
#include <strings.h>

namespace {

template <class T> inline int lowest_bit(T v)
{
    return v ? __builtin_ctzll((unsigned long long)v) + 1 : 0;
}

} // namespace

VELA_EXPORT int ffs(int v) { return lowest_bit((unsigned)v); }
VELA_EXPORT int ffsl(long v) { return lowest_bit((unsigned long)v); }
VELA_EXPORT int ffsll(long long v) { return lowest_bit((unsigned long long)v); }
