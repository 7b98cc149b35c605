// gcvt: x in %g style with n significant digits, into the caller's buffer.
#include "streams/input/cvt.h"

#if VELA_HAVE_PRINTF

namespace vela {
namespace {

int format(char *buf, size_t n, const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    int r = string_printf(buf, n, fmt, ap);
    va_end(ap);
    return r;
}

} // namespace
} // namespace vela

VELA_EXPORT char *gcvt(double x, int n, char *buf)
{
    // The caller promises room for the result; the bound only has to keep
    // buf + size inside the address space.
    vela::format(buf, (size_t)-1 - (uintptr_t)buf, "%.*g", n, x);
    return buf;
}

#endif
