/*
 * Declares the System V semaphore calls: semget finds or creates a set, semop applies an array of
 * struct sembuf operations to it as one atomic step, and semctl reads, sets or removes it.
 */
#ifndef _SYS_SEM_H
#define _SYS_SEM_H

#include <features.h>
#include <sys/ipc.h>

__VELA_BEGIN_DECLS

#include <bits/time_t.h>
#include <bits/pid_t.h>
#include <bits/size_t.h>

struct semid_ds {
	struct ipc_perm sem_perm;
	time_t sem_otime;
	time_t sem_ctime;
	unsigned long sem_nsems;
	unsigned long __reserved[2];
};

struct sembuf {
	unsigned short sem_num;
	/* A positive value is added, a negative one waits until it can be subtracted, and zero waits
	   until the semaphore is 0. */
	short sem_op;
	short sem_flg;
};

#define SEM_UNDO 0x1000
#define GETPID  11
#define GETVAL  12
#define GETALL  13
#define GETNCNT 14
#define GETZCNT 15
#define SETVAL  16
#define SETALL  17
#if defined(_GNU_SOURCE)
# define SEM_STAT 18
# define SEM_INFO 19
# define SEM_STAT_ANY 20
struct seminfo {
	int semmap, semmni, semmns, semmnu, semmsl, semopm, semume, semusz, semvmx, semaem;
};
struct timespec;
int __VELA_TIME64(semtimedop, __semtimedop_time64, (int, struct sembuf *, size_t, const struct timespec *));
#endif
#define SEMMSL 32000
#define SEMOPM 500
#define SEMVMX 32767

/* Commands that need a fourth argument take a union semun, which the program must define itself. */
int semctl(int, int, int, ...);
int semget(key_t, int, int);
int semop(int, struct sembuf *, size_t);

__VELA_END_DECLS

#endif
