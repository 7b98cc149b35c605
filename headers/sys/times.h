#ifndef _SYS_TIMES_H
#define _SYS_TIMES_H

#include <features.h>
#include <bits/types.h>

__VELA_BEGIN_DECLS

#ifndef _VELA_CLOCK_T
#define _VELA_CLOCK_T
typedef __vela_clock_t clock_t;
typedef __vela_clockid_t clockid_t;
#endif

struct tms {
	clock_t tms_utime;
	clock_t tms_stime;
	clock_t tms_cutime;
	clock_t tms_cstime;
};

clock_t times(struct tms *);

__VELA_END_DECLS

#endif
