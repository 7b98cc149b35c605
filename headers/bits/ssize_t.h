/* ssize_t, for every header that defines it. */
#ifndef _VELA_SSIZE_T
#define _VELA_SSIZE_T
#include <bits/types.h>
typedef __vela_ssize_t ssize_t;
#endif
