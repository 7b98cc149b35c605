/* mode_t, for every header that defines it. */
#ifndef _VELA_MODE_T
#define _VELA_MODE_T
#include <bits/types.h>
typedef __vela_mode_t mode_t;
#endif
