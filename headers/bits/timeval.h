/* struct timeval with 64-bit seconds and microseconds. */
#ifndef _BITS_TIMEVAL_H
#define _BITS_TIMEVAL_H

#include <bits/types.h>

#ifndef _VELA_TIME_T
#define _VELA_TIME_T
typedef __vela_time_t time_t;
#endif
#ifndef _VELA_SUSECONDS_T
#define _VELA_SUSECONDS_T
typedef __vela_suseconds_t suseconds_t;
typedef __vela_useconds_t useconds_t;
#endif

struct timeval {
	time_t tv_sec;
	suseconds_t tv_usec;
};

#endif
