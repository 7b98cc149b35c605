/*
 * Declares times, which reports the processor time of the process and its waited-for children in
 * clock ticks.
 */
#ifndef _SYS_TIMES_H
#define _SYS_TIMES_H

#include <features.h>
#include <bits/types.h>

__VELA_BEGIN_DECLS

#include <bits/clock_t.h>

struct tms {
	clock_t tms_utime;
	clock_t tms_stime;
	clock_t tms_cutime;
	clock_t tms_cstime;
};

clock_t times(struct tms *);

__VELA_END_DECLS

#endif
