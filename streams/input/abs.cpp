// abs, labs, llabs, imaxabs.  The most negative value has no absolute
// value; like the standard, we leave it to the caller (it comes back
// unchanged, computed without signed overflow).
#include "runtime/base.h"
#include <stdlib.h>
#include <inttypes.h>

namespace vela {
namespace {
template <class T> inline T magnitude(T x)
{
    using U = __typeof__((T)0 + 0u);
    return x < 0 ? (T)(0 - (U)x) : x;
}
} // namespace
} // namespace vela

VELA_EXPORT int abs(int x) { return vela::magnitude(x); }
VELA_EXPORT long labs(long x) { return vela::magnitude(x); }
VELA_EXPORT long long llabs(long long x) { return vela::magnitude(x); }
VELA_ALIAS(llabs, imaxabs);
