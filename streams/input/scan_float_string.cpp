// The float scanner on a string (strtod and friends).
#include "streams/input/scan_float_impl.h"

namespace vela {

double scan_float_string(const char *s, int format, size_t *consumed)
{
    StringCursor in(s);
    double y = float_scanner::float_scan(in, format, 1);
    *consumed = in.consumed();
    return y;
}

} // namespace vela
