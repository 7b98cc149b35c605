/*
 * Declares the POSIX threads interface: threads, the locks and other objects they synchronise on,
 * per-thread data, and the attribute objects that configure them. An attribute object is
 * initialised, adjusted, passed to the matching create or init call and then destroyed. Most calls
 * return an error number directly rather than setting errno. Cleanup handlers are the exception to
 * plain functions: their push and pop are macros that together form one block.
 */
#ifndef _PTHREAD_H
#define _PTHREAD_H

#include <features.h>
#include <bits/types.h>
#include <bits/pthreadtypes.h>
#include <sched.h>
#include <time.h>

__VELA_BEGIN_DECLS

#define PTHREAD_CREATE_JOINABLE 0
#define PTHREAD_CREATE_DETACHED 1

#define PTHREAD_MUTEX_NORMAL     0
#define PTHREAD_MUTEX_DEFAULT    0
#define PTHREAD_MUTEX_RECURSIVE  1
#define PTHREAD_MUTEX_ERRORCHECK 2
#if defined(_GNU_SOURCE)
# define PTHREAD_MUTEX_TIMED_NP      PTHREAD_MUTEX_NORMAL
# define PTHREAD_MUTEX_RECURSIVE_NP  PTHREAD_MUTEX_RECURSIVE
# define PTHREAD_MUTEX_ERRORCHECK_NP PTHREAD_MUTEX_ERRORCHECK
# define PTHREAD_MUTEX_ADAPTIVE_NP   PTHREAD_MUTEX_NORMAL
# define PTHREAD_MUTEX_FAST_NP       PTHREAD_MUTEX_NORMAL
#endif

#define PTHREAD_MUTEX_STALLED 0
#define PTHREAD_MUTEX_ROBUST  1
#if defined(_GNU_SOURCE)
# define PTHREAD_MUTEX_STALLED_NP PTHREAD_MUTEX_STALLED
# define PTHREAD_MUTEX_ROBUST_NP  PTHREAD_MUTEX_ROBUST
#endif

#define PTHREAD_PRIO_NONE    0
#define PTHREAD_PRIO_INHERIT 1
#define PTHREAD_PRIO_PROTECT 2

#define PTHREAD_INHERIT_SCHED  0
#define PTHREAD_EXPLICIT_SCHED 1

#define PTHREAD_SCOPE_SYSTEM  0
#define PTHREAD_SCOPE_PROCESS 1

#define PTHREAD_PROCESS_PRIVATE 0
#define PTHREAD_PROCESS_SHARED  1

#define PTHREAD_MUTEX_INITIALIZER  { { { 0 } } }
#define PTHREAD_RWLOCK_INITIALIZER { { { 0 } } }
#define PTHREAD_COND_INITIALIZER   { { { 0 } } }
#define PTHREAD_ONCE_INIT 0
#if defined(_GNU_SOURCE)
# define PTHREAD_RECURSIVE_MUTEX_INITIALIZER_NP  { { { PTHREAD_MUTEX_RECURSIVE } } }
# define PTHREAD_ERRORCHECK_MUTEX_INITIALIZER_NP { { { PTHREAD_MUTEX_ERRORCHECK } } }
#endif

#define PTHREAD_CANCEL_ENABLE       0
#define PTHREAD_CANCEL_DISABLE      1
#define PTHREAD_CANCEL_MASKED       2
#define PTHREAD_CANCEL_DEFERRED     0
#define PTHREAD_CANCEL_ASYNCHRONOUS 1
#define PTHREAD_CANCELED ((void *)-1)

#define PTHREAD_BARRIER_SERIAL_THREAD (-1)

int pthread_create(pthread_t *__VELA_RESTRICT, const pthread_attr_t *__VELA_RESTRICT,
                   void *(*)(void *), void *__VELA_RESTRICT);
/* Gives up the right to join; the thread's resources are then released when it ends. */
int pthread_detach(pthread_t);
/* Runs pending cleanup handlers and then the destructors of per-thread data. The value must not
   point into the exiting thread's stack, since a joiner reads it later. */
__VELA_NORETURN void pthread_exit(void *);
/* Waits for the end of the thread and releases it, so it may succeed only once per thread. A
   cancelled thread yields PTHREAD_CANCELED; a null result pointer discards the value. */
int pthread_join(pthread_t, void **);
pthread_t pthread_self(void);
int pthread_equal(pthread_t, pthread_t);
#ifndef __cplusplus
/* Must follow the prototype, or the prototype itself would be expanded. A use without parentheses,
   such as taking the address, still reaches the function. */
# define pthread_equal(x, y) ((x) == (y))
#endif

int pthread_setcancelstate(int, int *);
/* Under deferred cancellation a request acts only at a cancellation point; the asynchronous type
   lets it act at any moment, even halfway through an update. */
int pthread_setcanceltype(int, int *);
void pthread_testcancel(void);
/* Only makes the request; join the thread to know that it has ended. */
int pthread_cancel(pthread_t);

int pthread_getschedparam(pthread_t, int *__VELA_RESTRICT, struct sched_param *__VELA_RESTRICT);
int pthread_setschedparam(pthread_t, int, const struct sched_param *);
int pthread_setschedprio(pthread_t, int);

/* The control object must start as PTHREAD_ONCE_INIT. Callers arriving during the first run wait
   for it to finish, so they can rely on its results. */
int pthread_once(pthread_once_t *, void (*)(void));

int pthread_mutex_init(pthread_mutex_t *__VELA_RESTRICT, const pthread_mutexattr_t *__VELA_RESTRICT);
/* Locking again from the owner deadlocks for the normal type, counts up for the recursive type and
   returns EDEADLK for the error-checking type. A robust mutex returns EOWNERDEAD when its owner
   died, and the caller then does hold the lock. */
int pthread_mutex_lock(pthread_mutex_t *);
/* A recursive mutex needs one unlock for each successful lock before others can take it. */
int pthread_mutex_unlock(pthread_mutex_t *);
int pthread_mutex_trylock(pthread_mutex_t *);
/* The time is an absolute deadline, not a duration. The macro receives the public name, a second
   name for 64-bit time and the parameter list, so all three must stay in step. */
int __VELA_TIME64(pthread_mutex_timedlock, __pthread_mutex_timedlock_time64, (pthread_mutex_t *__VELA_RESTRICT, const struct timespec *__VELA_RESTRICT));
int pthread_mutex_destroy(pthread_mutex_t *);
/* Call after EOWNERDEAD, once the protected data is repaired and before unlocking; unlocking
   without it makes the mutex permanently unusable. */
int pthread_mutex_consistent(pthread_mutex_t *);
int pthread_mutex_getprioceiling(const pthread_mutex_t *__VELA_RESTRICT, int *__VELA_RESTRICT);
int pthread_mutex_setprioceiling(pthread_mutex_t *__VELA_RESTRICT, int, int *__VELA_RESTRICT);

int pthread_cond_init(pthread_cond_t *__VELA_RESTRICT, const pthread_condattr_t *__VELA_RESTRICT);
int pthread_cond_destroy(pthread_cond_t *);
/* Releases the mutex and starts waiting as one step, so a signal sent under the mutex is not lost,
   and holds it again on return. Wakeups can be spurious: test the condition in a loop. */
int pthread_cond_wait(pthread_cond_t *__VELA_RESTRICT, pthread_mutex_t *__VELA_RESTRICT);
/* The deadline is measured on the clock set in the condition's attributes, CLOCK_REALTIME by
   default. The mutex is held again even after a timeout. */
int __VELA_TIME64(pthread_cond_timedwait, __pthread_cond_timedwait_time64, (pthread_cond_t *__VELA_RESTRICT, pthread_mutex_t *__VELA_RESTRICT,
                           const struct timespec *__VELA_RESTRICT));
int pthread_cond_broadcast(pthread_cond_t *);
/* Wakes at least one waiter, if there are any; nothing is remembered for threads that wait later. */
int pthread_cond_signal(pthread_cond_t *);

int pthread_rwlock_init(pthread_rwlock_t *__VELA_RESTRICT, const pthread_rwlockattr_t *__VELA_RESTRICT);
int pthread_rwlock_destroy(pthread_rwlock_t *);
int pthread_rwlock_rdlock(pthread_rwlock_t *);
int pthread_rwlock_tryrdlock(pthread_rwlock_t *);
int __VELA_TIME64(pthread_rwlock_timedrdlock, __pthread_rwlock_timedrdlock_time64, (pthread_rwlock_t *__VELA_RESTRICT, const struct timespec *__VELA_RESTRICT));
int pthread_rwlock_wrlock(pthread_rwlock_t *);
int pthread_rwlock_trywrlock(pthread_rwlock_t *);
int __VELA_TIME64(pthread_rwlock_timedwrlock, __pthread_rwlock_timedwrlock_time64, (pthread_rwlock_t *__VELA_RESTRICT, const struct timespec *__VELA_RESTRICT));
/* Releases either kind of hold, read or write. */
int pthread_rwlock_unlock(pthread_rwlock_t *);

int pthread_spin_init(pthread_spinlock_t *, int);
int pthread_spin_destroy(pthread_spinlock_t *);
int pthread_spin_lock(pthread_spinlock_t *);
int pthread_spin_trylock(pthread_spinlock_t *);
int pthread_spin_unlock(pthread_spinlock_t *);

/* The count must not be 0; it is the number of threads that have to arrive before any is let go. */
int pthread_barrier_init(pthread_barrier_t *__VELA_RESTRICT, const pthread_barrierattr_t *__VELA_RESTRICT,
                         unsigned);
int pthread_barrier_destroy(pthread_barrier_t *);
/* One thread per round gets PTHREAD_BARRIER_SERIAL_THREAD and the others get 0, so a nonzero
   result is not necessarily an error. */
int pthread_barrier_wait(pthread_barrier_t *);

/* The new key reads as null in every thread. At thread exit the destructor runs only for non-null
   values, and the slot is cleared before the call. */
int pthread_key_create(pthread_key_t *, void (*)(void *));
/* Runs no destructors, so stored values have to be freed by the program. */
int pthread_key_delete(pthread_key_t);
void *pthread_getspecific(pthread_key_t);
int pthread_setspecific(pthread_key_t, const void *);

int pthread_attr_init(pthread_attr_t *);
int pthread_attr_destroy(pthread_attr_t *);
int pthread_attr_getguardsize(const pthread_attr_t *__VELA_RESTRICT, size_t *__VELA_RESTRICT);
/* Has no effect once pthread_attr_setstack supplies the memory; the caller must then provide any
   guard area. */
int pthread_attr_setguardsize(pthread_attr_t *, size_t);
int pthread_attr_getstacksize(const pthread_attr_t *__VELA_RESTRICT, size_t *__VELA_RESTRICT);
int pthread_attr_setstacksize(pthread_attr_t *, size_t);
int pthread_attr_getdetachstate(const pthread_attr_t *, int *);
int pthread_attr_setdetachstate(pthread_attr_t *, int);
int pthread_attr_getstack(const pthread_attr_t *__VELA_RESTRICT, void **__VELA_RESTRICT,
                          size_t *__VELA_RESTRICT);
/* Takes the lowest address of the stack, even where the stack grows downwards. */
int pthread_attr_setstack(pthread_attr_t *, void *, size_t);
int pthread_attr_getscope(const pthread_attr_t *__VELA_RESTRICT, int *__VELA_RESTRICT);
int pthread_attr_setscope(pthread_attr_t *, int);
int pthread_attr_getschedpolicy(const pthread_attr_t *__VELA_RESTRICT, int *__VELA_RESTRICT);
int pthread_attr_setschedpolicy(pthread_attr_t *, int);
int pthread_attr_getschedparam(const pthread_attr_t *__VELA_RESTRICT, struct sched_param *__VELA_RESTRICT);
int pthread_attr_setschedparam(pthread_attr_t *__VELA_RESTRICT, const struct sched_param *__VELA_RESTRICT);
int pthread_attr_getinheritsched(const pthread_attr_t *__VELA_RESTRICT, int *__VELA_RESTRICT);
/* The policy and priority stored in the attributes count only with PTHREAD_EXPLICIT_SCHED;
   otherwise the creator's are inherited. */
int pthread_attr_setinheritsched(pthread_attr_t *, int);

int pthread_mutexattr_destroy(pthread_mutexattr_t *);
int pthread_mutexattr_getprioceiling(const pthread_mutexattr_t *__VELA_RESTRICT, int *__VELA_RESTRICT);
int pthread_mutexattr_getprotocol(const pthread_mutexattr_t *__VELA_RESTRICT, int *__VELA_RESTRICT);
int pthread_mutexattr_getpshared(const pthread_mutexattr_t *__VELA_RESTRICT, int *__VELA_RESTRICT);
int pthread_mutexattr_getrobust(const pthread_mutexattr_t *__VELA_RESTRICT, int *__VELA_RESTRICT);
int pthread_mutexattr_gettype(const pthread_mutexattr_t *__VELA_RESTRICT, int *__VELA_RESTRICT);
int pthread_mutexattr_init(pthread_mutexattr_t *);
int pthread_mutexattr_setprioceiling(pthread_mutexattr_t *, int);
int pthread_mutexattr_setprotocol(pthread_mutexattr_t *, int);
/* PTHREAD_PROCESS_SHARED is needed when the mutex lies in memory used by several processes. */
int pthread_mutexattr_setpshared(pthread_mutexattr_t *, int);
int pthread_mutexattr_setrobust(pthread_mutexattr_t *, int);
int pthread_mutexattr_settype(pthread_mutexattr_t *, int);

int pthread_condattr_init(pthread_condattr_t *);
int pthread_condattr_destroy(pthread_condattr_t *);
/* CLOCK_MONOTONIC keeps timed waits unaffected by changes to the system time; CPU-time clocks are
   rejected. */
int pthread_condattr_setclock(pthread_condattr_t *, clockid_t);
int pthread_condattr_setpshared(pthread_condattr_t *, int);
int pthread_condattr_getclock(const pthread_condattr_t *__VELA_RESTRICT, clockid_t *__VELA_RESTRICT);
int pthread_condattr_getpshared(const pthread_condattr_t *__VELA_RESTRICT, int *__VELA_RESTRICT);

int pthread_rwlockattr_init(pthread_rwlockattr_t *);
int pthread_rwlockattr_destroy(pthread_rwlockattr_t *);
int pthread_rwlockattr_setpshared(pthread_rwlockattr_t *, int);
int pthread_rwlockattr_getpshared(const pthread_rwlockattr_t *__VELA_RESTRICT, int *__VELA_RESTRICT);

int pthread_barrierattr_destroy(pthread_barrierattr_t *);
int pthread_barrierattr_getpshared(const pthread_barrierattr_t *__VELA_RESTRICT, int *__VELA_RESTRICT);
int pthread_barrierattr_init(pthread_barrierattr_t *);
int pthread_barrierattr_setpshared(pthread_barrierattr_t *, int);

/* The arguments are prepare, parent and child handlers. Prepare handlers run in reverse order of
   registration and the other two in order, which lets locks be taken and released in a consistent
   nesting. */
int pthread_atfork(void (*)(void), void (*)(void), void (*)(void));
int pthread_getconcurrency(void);
int pthread_setconcurrency(int);
int pthread_getcpuclockid(pthread_t, clockid_t *);

/* Cleanup handlers: a 12-byte record on the caller's stack (routine,
 * argument, link to the previous record). */
struct __ptcb {
	void (*__f)(void *);
	void *__x;
	/* Links to the enclosing handler, so the most recently pushed one comes off first. */
	struct __ptcb *__next;
};
void _pthread_cleanup_push(struct __ptcb *, void (*)(void *), void *);
void _pthread_cleanup_pop(struct __ptcb *, int);
/* Opens a block that only pthread_cleanup_pop closes, so both must stand in the same function at
   the same nesting level. The record lives in that block: leaving it by return, break or goto
   would keep a dead stack record linked. Nested pairs work because each inner __cb hides the outer
   one. */
#define pthread_cleanup_push(f, x) do { struct __ptcb __cb; _pthread_cleanup_push(&__cb, f, x);
/* A nonzero argument runs the handler while removing it; 0 only removes it. */
#define pthread_cleanup_pop(r) _pthread_cleanup_pop(&__cb, (r)); } while (0)

#if defined(_GNU_SOURCE)
/* The size is that of the CPU set in bytes, not a number of CPUs. */
int pthread_getaffinity_np(pthread_t, size_t, cpu_set_t *);
int pthread_setaffinity_np(pthread_t, size_t, const cpu_set_t *);
/* Fills in attributes of a running thread; destroy them after use. */
int pthread_getattr_np(pthread_t, pthread_attr_t *);
int pthread_getattr_default_np(pthread_attr_t *);
int pthread_setattr_default_np(const pthread_attr_t *);
int pthread_attr_getaffinity_np(const pthread_attr_t *, size_t, cpu_set_t *);
int pthread_attr_setaffinity_np(pthread_attr_t *, size_t, const cpu_set_t *);
/* Linux limits the name to 16 bytes with the terminator, so 15 characters fit. */
int pthread_setname_np(pthread_t, const char *);
int pthread_getname_np(pthread_t, char *, size_t);
/* Returns EBUSY at once if the thread is still running, which leaves it joinable. */
int pthread_tryjoin_np(pthread_t, void **);
int __VELA_TIME64(pthread_timedjoin_np, __pthread_timedjoin_np_time64, (pthread_t, void **, const struct timespec *));
int pthread_clockjoin_np(pthread_t, void **, clockid_t, const struct timespec *);
/* Names the clock per call, so the one in the condition's attributes is not used for this
   deadline. */
int pthread_cond_clockwait(pthread_cond_t *__VELA_RESTRICT, pthread_mutex_t *__VELA_RESTRICT,
                           clockid_t, const struct timespec *__VELA_RESTRICT);
int pthread_mutex_clocklock(pthread_mutex_t *__VELA_RESTRICT, clockid_t,
                            const struct timespec *__VELA_RESTRICT);
int pthread_rwlock_clockrdlock(pthread_rwlock_t *__VELA_RESTRICT, clockid_t,
                               const struct timespec *__VELA_RESTRICT);
int pthread_rwlock_clockwrlock(pthread_rwlock_t *__VELA_RESTRICT, clockid_t,
                               const struct timespec *__VELA_RESTRICT);
int pthread_yield(void);
int pthread_mutexattr_getrobust_np(const pthread_mutexattr_t *, int *);
int pthread_mutexattr_setrobust_np(pthread_mutexattr_t *, int);
int pthread_mutex_consistent_np(pthread_mutex_t *);
#endif

__VELA_END_DECLS

#endif
