/* union sigval and struct sigevent (64 bytes), shared by <signal.h>,
 * <time.h>, <aio.h> and <mqueue.h>. */
#ifndef _BITS_SIGEVENT_H
#define _BITS_SIGEVENT_H

#include <bits/types.h>
#include <bits/pthreadtypes.h>

union sigval {
	int sival_int;
	void *sival_ptr;
};

/* Fills the record up to 64 bytes: (64 - 8 - 4) / 4 = 13 ints with 4-byte pointers. */
#define __VELA_SIGEV_PAD ((64 - 2 * sizeof(int) - sizeof(union sigval)) / sizeof(int))
typedef struct sigevent {
	union sigval sigev_value;
	int sigev_signo;
	int sigev_notify;
	/* The thread id and the function pointer share storage, so set only the member that
	   sigev_notify calls for: _tid for SIGEV_THREAD_ID, _sigev_thread for SIGEV_THREAD. */
	union {
		int __pad[__VELA_SIGEV_PAD];
		__vela_pid_t _tid;
		struct {
			void (*_function)(union sigval);
			pthread_attr_t *_attribute;
		} _sigev_thread;
	} _sigev_un;
} sigevent_t;
#define sigev_notify_function   _sigev_un._sigev_thread._function
#define sigev_notify_attributes _sigev_un._sigev_thread._attribute
#define sigev_notify_thread_id  _sigev_un._tid

#define SIGEV_SIGNAL    0
#define SIGEV_NONE      1
#define SIGEV_THREAD    2
#define SIGEV_THREAD_ID 4

#endif
