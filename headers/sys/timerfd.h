/*
 * Declares timers read through a descriptor: timerfd_create opens one, timerfd_settime arms or
 * disarms it, and a read returns the number of expirations as an 8-byte integer.
 */
#ifndef _SYS_TIMERFD_H
#define _SYS_TIMERFD_H

#include <features.h>
#include <time.h>

__VELA_BEGIN_DECLS

#define TFD_NONBLOCK 04000
#define TFD_CLOEXEC  02000000
#define TFD_TIMER_ABSTIME 1
#define TFD_TIMER_CANCEL_ON_SET 2

struct itimerspec;
int timerfd_create(int, int);
int __VELA_TIME64(timerfd_settime, __timerfd_settime64, (int, int, const struct itimerspec *, struct itimerspec *));
int __VELA_TIME64(timerfd_gettime, __timerfd_gettime64, (int, struct itimerspec *));

__VELA_END_DECLS

#endif
