/* off_t, for every header that defines it. */
#ifndef _VELA_OFF_T
#define _VELA_OFF_T
#include <bits/types.h>
typedef __vela_off_t off_t;
#endif
