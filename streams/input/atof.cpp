// atof: strtod without an end pointer.
#include "streams/input/scan.h"
#include <stdlib.h>

VELA_EXPORT double atof(const char *s)
{
    vela::File f;
    vela::make_string_source(&f, s);
    return vela::scan_float(&f, vela::kDoubleFormat, 1);
}
