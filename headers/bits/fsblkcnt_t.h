/* fsblkcnt_t and fsfilcnt_t, for every header that defines them. */
#ifndef _VELA_FSBLKCNT_T
#define _VELA_FSBLKCNT_T
#include <bits/types.h>
typedef __vela_fsblkcnt_t fsblkcnt_t;
typedef __vela_fsfilcnt_t fsfilcnt_t;
#endif
