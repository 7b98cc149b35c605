// The 48-bit generators' results: doubles, 31-bit and signed 32-bit values.
#include "utilities/rand48.h"

using namespace vela;

// Each function advances a 48-bit state by one step, either the caller's xsubi or the shared
// rand48_state, and converts what the step returns.
VELA_EXPORT double erand48(unsigned short xsubi[3]) { return rand48_double(rand48_step(xsubi)); }
VELA_EXPORT double drand48() { return rand48_double(rand48_step(rand48_state)); }
// Of 48 bits the shift leaves 31, so the result is never negative.
VELA_EXPORT long nrand48(unsigned short xsubi[3]) { return (long)(rand48_step(xsubi) >> 17); }
VELA_EXPORT long lrand48() { return (long)(rand48_step(rand48_state) >> 17); }
VELA_EXPORT long jrand48(unsigned short xsubi[3]) { return (long)(int32_t)(rand48_step(xsubi) >> 16); }
VELA_EXPORT long mrand48() { return (long)(int32_t)(rand48_step(rand48_state) >> 16); }
