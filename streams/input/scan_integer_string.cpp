// The integer scanner on a string (strtol and friends).
#include "streams/input/scan_integer_impl.h"

namespace vela {

unsigned long long scan_integer_string(const char *s, unsigned base, unsigned long long lim, size_t *consumed)
{
    StringCursor in(s);
    unsigned long long y = integer_scan(in, base, 1, lim);
    *consumed = in.consumed();
    return y;
}

} // namespace vela
