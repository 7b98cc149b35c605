// The float scanner behind strtod, strtof, strtold and scanf's %a %e %f %g.
//
// Decimal input is converted exactly: the digits go into a big number in
// base 10^9 (at most kMaxLimbs limbs; what lies beyond only sets a sticky
// bit), which is scaled by powers of two until its integer part is a
// 53-bit number; the limbs below that decide the rounding.  The rounding
// itself is a single floating-point addition, so it happens in the
// current rounding mode and raises the right exception flags.
//
// Faster paths come first.  Up to 15 digits with a power of ten that is
// exact need one floating-point operation (correct in every mode).  In the
// default rounding mode, up to 19 digits (and longer inputs through their
// first 19) are rounded from one 128-bit product with a table of powers of
// five, which says when it cannot decide; then the exact path runs.
#include "streams/input/scan_float_impl.h"

namespace vela {

double scan_float(File *f, int format, int pok)
{
    StreamCursor in{f};
    return float_scanner::float_scan(in, format, pok);
}

} // namespace vela
