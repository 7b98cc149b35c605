/* The ABI of the public headers.
 *
 * Part one compares every kernel constant and every kernel-facing record
 * layout listed in abi.list with the value the kernel's own UAPI headers
 * give (kernel_abi.h, generated from them by tools/gen-kernel-abi in a separate
 * translation unit, so that the two sets of headers never meet).
 *
 * Part two pins the layouts that are this library's own (struct stat,
 * the time specification, the thread objects, the jump buffer, ...) at
 * compile time.
 */
#include "all_headers.h"
#include "check.h"

struct fact {
	const char *label;
	long long ours, kernel;
};

#define ABI(label, ours, kernel) { label, (long long)(ours), kernel },
static const struct fact facts[] = {
#include "kernel_abi.h"
};

/* The library's own layouts. */
#define AT(type, field, off) _Static_assert(offsetof(type, field) == (off), #type "." #field)
#define SIZE(type, n) _Static_assert(sizeof(type) == (n), "sizeof " #type)

/* Time specification: 64-bit seconds, 4 bytes of padding, then the 32-bit
 * nanoseconds, so that the record is the kernel's 64-bit one on this
 * big-endian processor. */
SIZE(struct timespec, 16);
AT(struct timespec, tv_nsec, 12);
SIZE(time_t, 8);
SIZE(off_t, 8);
SIZE(struct timeval, 16);
AT(struct timeval, tv_usec, 8);
SIZE(struct itimerspec, 32);
SIZE(struct tm, 44);
AT(struct tm, tm_gmtoff, 36);
AT(struct tm, tm_zone, 40);

/* struct stat: the fields, the 32-bit time pairs of the 32-bit-time
 * interface, two zero words, then the three 64-bit times. */
SIZE(struct stat, 152);
AT(struct stat, st_ino, 8);
AT(struct stat, st_mode, 16);
AT(struct stat, st_nlink, 20);
AT(struct stat, st_uid, 24);
AT(struct stat, st_gid, 28);
AT(struct stat, st_rdev, 32);
AT(struct stat, st_size, 48);
AT(struct stat, st_blksize, 56);
AT(struct stat, st_blocks, 64);
AT(struct stat, __st_atim32, 72);
AT(struct stat, st_atim, 104);
AT(struct stat, st_mtim, 120);
AT(struct stat, st_ctim, 136);

/* Signals: a 128-byte set (the kernel sees the first 8); the action
 * record keeps the handler, the whole set, the flags and the restorer. */
SIZE(sigset_t, 128);
AT(struct sigaction, sa_mask, 4);
AT(struct sigaction, sa_flags, 132);
AT(struct sigaction, sa_restorer, 136);
SIZE(struct sigaction, 140);

/* Alternate signal stacks: the kernel's headers say 2048 and 8192, but
 * sigaltstack refuses stacks below 4096 bytes, and sysconf(_SC_SIGSTKSZ)
 * is the minimum plus 6144; the constants agree with those. */
_Static_assert(MINSIGSTKSZ == 4096, "MINSIGSTKSZ");
_Static_assert(SIGSTKSZ == MINSIGSTKSZ + 6144, "SIGSTKSZ");

/* Jump buffer: registers up to byte 448, then the sigsetjmp words at 448
 * and the saved mask at 452. */
AT(struct __jmp_buf_tag, __fl, 448);
AT(struct __jmp_buf_tag, __ss, 452);

/* Thread objects: sizes in 32-bit words as the thread library keeps them. */
SIZE(pthread_attr_t, 36);
SIZE(pthread_mutex_t, 24);
SIZE(pthread_mutexattr_t, 4);
SIZE(pthread_cond_t, 48);
SIZE(pthread_condattr_t, 4);
SIZE(pthread_rwlock_t, 32);
SIZE(pthread_rwlockattr_t, 8);
SIZE(pthread_barrier_t, 20);
SIZE(pthread_barrierattr_t, 4);
SIZE(pthread_spinlock_t, 4);
SIZE(pthread_once_t, 4);
SIZE(pthread_key_t, 4);
SIZE(sem_t, 16);
SIZE(mtx_t, 24);
SIZE(cnd_t, 48);
SIZE(once_flag, 4);
SIZE(struct __ptcb, 12);

/* Process creation and asynchronous I/O. */
SIZE(posix_spawnattr_t, 336);
AT(posix_spawnattr_t, __def, 8);
AT(posix_spawnattr_t, __mask, 136);
AT(posix_spawnattr_t, __fn, 272);
AT(posix_spawn_file_actions_t, __actions, 8);
AT(struct aiocb, aio_lio_opcode, 4);
AT(struct aiocb, aio_buf, 12);
AT(struct aiocb, aio_nbytes, 16);
AT(struct aiocb, aio_sigevent, 20);
AT(struct aiocb, __err, 96);
AT(struct aiocb, __ret, 100);
AT(struct aiocb, aio_offset, 104);

/* Records the kernel sees with no UAPI name of their own. */
SIZE(struct dirent, 280);
AT(struct dirent, d_off, 8);
AT(struct dirent, d_reclen, 16);
AT(struct dirent, d_type, 18);
AT(struct dirent, d_name, 19);
SIZE(struct msghdr, 28);
AT(struct msghdr, msg_control, 16);
AT(struct msghdr, msg_controllen, 20);
SIZE(struct cmsghdr, 12);
SIZE(struct mmsghdr, 32);
SIZE(struct ucred, 12);
SIZE(struct linger, 8);
SIZE(struct rusage, 88);
SIZE(struct stat *, 4);
SIZE(long double, 8);
SIZE(wchar_t, 4);
_Static_assert((char)-1 > 0, "char is unsigned");
_Static_assert((wchar_t)-1 < 0, "wchar_t is signed");

int main(void)
{
	size_t i, n = sizeof facts / sizeof facts[0];
	for (i = 0; i < n; i++) {
		if (facts[i].ours != facts[i].kernel) {
			check_put(facts[i].label);
			check_put(" differs from the kernel's value\n");
		}
		CASE_AT(i);
		CHECK_INT(facts[i].ours, facts[i].kernel);
	}
	CHECK(n > 1500);
	return check_done();
}
