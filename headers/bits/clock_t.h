/* clock_t and clockid_t, for every header that defines them. */
#ifndef _VELA_CLOCK_T
#define _VELA_CLOCK_T
#include <bits/types.h>
typedef __vela_clock_t clock_t;
typedef __vela_clockid_t clockid_t;
#endif
