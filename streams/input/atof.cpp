// atof: strtod without an end pointer.
#include "streams/input/scan.h"
#include <stdlib.h>

VELA_EXPORT double atof(const char *s)
{
    size_t n;
    return vela::scan_float_string(s, vela::kDoubleFormat, &n);
}
