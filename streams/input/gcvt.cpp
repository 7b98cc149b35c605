// gcvt: x in %g style with n significant digits, into the caller's buffer.
#include "streams/input/cvt.h"

VELA_EXPORT char *gcvt(double x, int n, char *buf)
{
    // The caller promises room for the result; the bound only has to keep
    // buf + size inside the address space and within what vsnprintf takes.
    size_t room = (size_t)-1 - (uintptr_t)buf;
    vela::cvt_format(buf, room < 0x7fffffff ? room : 0x7fffffff, "%.*g", n, x);
    return buf;
}
