/*
 * Declares the System V shared-memory calls and records: shmget finds or creates a segment, shmat
 * maps it, shmdt unmaps it by its address, and shmctl queries, changes or removes it.
 */
#ifndef _SYS_SHM_H
#define _SYS_SHM_H

#include <features.h>
#include <sys/ipc.h>

__VELA_BEGIN_DECLS

#include <bits/time_t.h>
#include <bits/pid_t.h>
#include <bits/size_t.h>
typedef unsigned long shmatt_t;

struct shmid_ds {
	struct ipc_perm shm_perm;
	time_t shm_atime;
	time_t shm_dtime;
	time_t shm_ctime;
	unsigned long __unused4;
	size_t shm_segsz;
	pid_t shm_cpid;
	pid_t shm_lpid;
	shmatt_t shm_nattch;
	unsigned long __reserved[2];
};

#define SHM_RDONLY 010000
/* Rounds the attach address down to a multiple of SHMLBA, so 0x10001234 becomes 0x10001000. */
#define SHM_RND    020000
#define SHM_REMAP  040000
#define SHM_EXEC   0100000
#define SHMLBA     4096
#if defined(_GNU_SOURCE)
# define SHM_R 0400
# define SHM_W 0200
# define SHM_HUGETLB 04000
/* Shares its value with SHM_RDONLY without a clash, since this flag goes to shmget and that one to
   shmat. */
# define SHM_NORESERVE 010000
# define SHM_LOCK 11
# define SHM_UNLOCK 12
# define SHM_STAT 13
# define SHM_INFO 14
# define SHM_STAT_ANY 15
struct shminfo {
	unsigned long shmmax, shmmin, shmmni, shmseg, shmall, __reserved[4];
};
struct shm_info {
	int used_ids;
	unsigned long shm_tot, shm_rss, shm_swp, swap_attempts, swap_successes;
};
#endif

/* Failure is reported as (void *)-1, not as a null pointer. */
void *shmat(int, const void *, int);
int shmctl(int, int, struct shmid_ds *);
int shmdt(const void *);
int shmget(key_t, size_t, int);

__VELA_END_DECLS

#endif
