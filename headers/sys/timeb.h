#ifndef _SYS_TIMEB_H
#define _SYS_TIMEB_H

#include <features.h>
#include <bits/types.h>

__VELA_BEGIN_DECLS

#ifndef _VELA_TIME_T
#define _VELA_TIME_T
typedef __vela_time_t time_t;
#endif

struct timeb {
	time_t time;
	unsigned short millitm;
	short timezone;
	short dstflag;
};

int __VELA_TIME64(ftime, __ftime64, (struct timeb *));

__VELA_END_DECLS

#endif
