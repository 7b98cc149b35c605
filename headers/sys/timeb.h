/*
 * Declares ftime, which gives the time as whole seconds with the milliseconds in a separate field.
 */
#ifndef _SYS_TIMEB_H
#define _SYS_TIMEB_H

#include <features.h>
#include <bits/types.h>

__VELA_BEGIN_DECLS

#include <bits/time_t.h>

struct timeb {
	time_t time;
	unsigned short millitm;
	short timezone;
	short dstflag;
};

int __VELA_TIME64(ftime, __ftime64, (struct timeb *));

__VELA_END_DECLS

#endif
