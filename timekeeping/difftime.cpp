#include "runtime/base.h"
#include <time.h>

// The exact 64-bit difference with one rounding to double; a difference
// that does not fit 64 bits is taken in double.
VELA_EXPORT double __difftime64(time_t t1, time_t t0)
{
    long long d;
    if (__builtin_sub_overflow(t1, t0, &d))
        return (double)t1 - (double)t0;
    return (double)d;
}
