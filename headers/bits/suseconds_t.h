/* suseconds_t, for every header that defines it. */
#ifndef _VELA_SUSECONDS_T
#define _VELA_SUSECONDS_T
#include <bits/types.h>
typedef __vela_suseconds_t suseconds_t;
typedef __vela_useconds_t useconds_t;
#endif
