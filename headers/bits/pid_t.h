/* pid_t, for every header that defines it. */
#ifndef _VELA_PID_T
#define _VELA_PID_T
#include <bits/types.h>
typedef __vela_pid_t pid_t;
#endif
