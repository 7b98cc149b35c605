/*
 * Declares the C11 thread, mutex, condition, once and thread-specific storage calls over the POSIX
 * thread types. Calls such as mtx_lock return thrd_ codes, not errno values.
 */
#ifndef _THREADS_H
#define _THREADS_H

#include <features.h>
#include <bits/types.h>
#include <bits/pthreadtypes.h>
#include <time.h>

__VELA_BEGIN_DECLS

/* The C11 objects are the POSIX ones. */
typedef pthread_t thrd_t;
typedef pthread_once_t once_flag;
typedef pthread_key_t tss_t;
typedef pthread_mutex_t mtx_t;
typedef pthread_cond_t cnd_t;
/* Returns int, where a POSIX start routine returns void *; thrd_join hands that int back. */
typedef int (*thrd_start_t)(void *);
typedef void (*tss_dtor_t)(void *);

#if !defined(__cplusplus) && (!defined(__STDC_VERSION__) || __STDC_VERSION__ < 202311L)
/* A keyword in C++ and C23, so the macro serves only earlier C. */
# define thread_local _Thread_local
#endif

#define ONCE_FLAG_INIT 0
#define TSS_DTOR_ITERATIONS 4

enum {
	thrd_success  = 0,
	thrd_busy     = 1,
	thrd_error    = 2,
	thrd_nomem    = 3,
	thrd_timedout = 4
};

/* Bits that combine: mtx_timed | mtx_recursive is 3. */
enum {
	mtx_plain     = 0,
	mtx_recursive = 1,
	mtx_timed     = 2
};

int thrd_create(thrd_t *, thrd_start_t, void *);
__VELA_NORETURN void thrd_exit(int);
thrd_t thrd_current(void);
int thrd_detach(thrd_t);
int thrd_equal(thrd_t, thrd_t);
int thrd_join(thrd_t, int *);
int __VELA_TIME64(thrd_sleep, __thrd_sleep_time64, (const struct timespec *, struct timespec *));
void thrd_yield(void);

int mtx_init(mtx_t *, int);
void mtx_destroy(mtx_t *);
int mtx_lock(mtx_t *);
/* The limit is an absolute TIME_UTC time, not a duration. */
int __VELA_TIME64(mtx_timedlock, __mtx_timedlock_time64, (mtx_t *__VELA_RESTRICT, const struct timespec *__VELA_RESTRICT));
int mtx_trylock(mtx_t *);
int mtx_unlock(mtx_t *);

void call_once(once_flag *, void (*)(void));

int cnd_init(cnd_t *);
void cnd_destroy(cnd_t *);
int cnd_broadcast(cnd_t *);
int cnd_signal(cnd_t *);
int __VELA_TIME64(cnd_timedwait, __cnd_timedwait_time64, (cnd_t *__VELA_RESTRICT, mtx_t *__VELA_RESTRICT, const struct timespec *__VELA_RESTRICT));
/* Releases the mutex while waiting and holds it again on return. Test the condition in a loop,
   since a wakeup may be spurious. */
int cnd_wait(cnd_t *, mtx_t *);

int tss_create(tss_t *, tss_dtor_t);
void tss_delete(tss_t);
int tss_set(tss_t, void *);
void *tss_get(tss_t);

__VELA_END_DECLS

#endif
