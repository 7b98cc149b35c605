// The shared pieces of the trigonometric functions: the reduction modulo
// pi/2 and the kernels on [-pi/4, pi/4].
#pragma once

#include "mathlib/internal.h"

namespace vela __attribute__((visibility("hidden"))) {

// x 2/pi rounded to the nearest integer in every rounding mode (the shift
// by 1.5 * 2^52 rounds in the current mode, and is corrected by one when
// that left more than half), so that the remainder stays within pi/4.
inline double nearest_quadrant(double t)
{
    double fn = t + 0x1.8p52 - 0x1.8p52;
    if (t - fn > 0.5)
        fn += 1.0;
    else if (t - fn < -0.5)
        fn -= 1.0;
    return fn;
}

// x = n pi/2 + y[0] + y[1] with |y[0] + y[1]| <= pi/4 (a little more next
// to the boundaries) and y[1] tiny against y[0]; exact for every finite x.
// Returns n (callers use n mod 4).  Infinities and NaNs give y = x - x.
int rem_pio2(double x, double y[2]);
// The multi-word reduction behind rem_pio2 for |x| >= 2^20 pi/2.
int rem_pio2_large(double x, double y[2]);

// sin(x + y), cos(x + y) and tan(x + y) (or -1/tan(x + y) when odd is set)
// for |x + y| <= ~pi/4, y tiny against x.
double sin_kernel(double x, double y);
double cos_kernel(double x, double y);
double tan_kernel(double x, double y, bool odd);

} // namespace vela
