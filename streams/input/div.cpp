// div, ldiv, lldiv, imaxdiv: the quotient truncated toward zero and the
// remainder, as C's / and % give them.
#include "runtime/base.h"
#include <stdlib.h>
#include <inttypes.h>

VELA_EXPORT div_t div(int n, int d) { return {n / d, n % d}; }
VELA_EXPORT ldiv_t ldiv(long n, long d) { return {n / d, n % d}; }
VELA_EXPORT lldiv_t lldiv(long long n, long long d) { return {n / d, n % d}; }
VELA_EXPORT imaxdiv_t imaxdiv(intmax_t n, intmax_t d) { return {n / d, n % d}; }
