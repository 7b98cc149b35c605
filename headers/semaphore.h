/*
 * Provides counting semaphores, either placed in caller memory with sem_init and sem_destroy or
 * opened by name with sem_open and sem_close.
 */
#ifndef _SEMAPHORE_H
#define _SEMAPHORE_H

#include <features.h>
#include <bits/types.h>
#include <bits/timespec.h>
#include <fcntl.h>

__VELA_BEGIN_DECLS

/* Four words: the value, the waiter count, the private flag, a spare. */
typedef struct {
	volatile int __val[4];
} sem_t;

#define SEM_FAILED ((sem_t *)0)

int sem_close(sem_t *);
int sem_destroy(sem_t *);
int sem_getvalue(sem_t *__VELA_RESTRICT, int *__VELA_RESTRICT);
int sem_init(sem_t *, int, unsigned);
/* The optional arguments, a mode and an initial value, are needed when the flags contain O_CREAT. */
sem_t *sem_open(const char *, int, ...);
int sem_post(sem_t *);
/* The time is an absolute CLOCK_REALTIME deadline, not a duration. */
int __VELA_TIME64(sem_timedwait, __sem_timedwait_time64, (sem_t *__VELA_RESTRICT, const struct timespec *__VELA_RESTRICT));
int sem_clockwait(sem_t *__VELA_RESTRICT, __vela_clockid_t, const struct timespec *__VELA_RESTRICT);
int sem_trywait(sem_t *);
int sem_unlink(const char *);
int sem_wait(sem_t *);

__VELA_END_DECLS

#endif
