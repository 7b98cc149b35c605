// atoi, atol, atoll: decimal only, without overflow detection or errno.
#include "runtime/base.h"
#include <stdlib.h>

namespace vela {
namespace {

// Accumulates as a negative number, which has room for the most negative
// value, and negates at the end for a positive sign.  Out-of-range input
// wraps (the standard leaves it undefined; we promise nothing more).
template <class T> inline T decimal_prefix(const char *s)
{
    const unsigned char *p = (const unsigned char *)s;
    while (*p == ' ' || (unsigned)*p - '\t' < 5)
        p++;
    bool neg = false;
    if (*p == '-' || *p == '+')
        neg = *p++ == '-';
    using U = __typeof__((T)0 + 0u);
    U n = 0;
    for (unsigned d; (d = (unsigned)*p - '0') < 10; p++)
        n = 10 * n - d;
    return (T)(neg ? n : -n);
}

} // namespace
} // namespace vela

VELA_EXPORT int atoi(const char *s) { return vela::decimal_prefix<int>(s); }
VELA_EXPORT long atol(const char *s) { return vela::decimal_prefix<long>(s); }
VELA_EXPORT long long atoll(const char *s) { return vela::decimal_prefix<long long>(s); }
