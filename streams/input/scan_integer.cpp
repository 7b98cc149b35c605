// The integer and exponent scanners on a stream (scanf, the wide string
// functions).
#include "streams/input/scan_integer_impl.h"

namespace vela {

unsigned long long scan_integer(File *f, unsigned base, int pok, unsigned long long lim)
{
    StreamCursor in{f};
    return integer_scan(in, base, pok, lim);
}

long long scan_exponent(File *f, int pok)
{
    StreamCursor in{f};
    return exponent_scan(in, pok);
}

} // namespace vela
