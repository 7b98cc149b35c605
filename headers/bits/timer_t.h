/* timer_t, for every header that defines it. */
#ifndef _VELA_TIMER_T
#define _VELA_TIMER_T
#include <bits/types.h>
typedef __vela_timer_t timer_t;
#endif
