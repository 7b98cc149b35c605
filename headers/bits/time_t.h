/* time_t, for every header that defines it. */
#ifndef _VELA_TIME_T
#define _VELA_TIME_T
#include <bits/types.h>
typedef __vela_time_t time_t;
#endif
