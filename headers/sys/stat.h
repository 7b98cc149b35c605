/* File status.  struct stat is 152 bytes: the first 104 hold the fields
 * and the 32-bit time pairs of the 32-bit-time interface, then the three
 * 64-bit time specifications. */
#ifndef _SYS_STAT_H
#define _SYS_STAT_H

#include <features.h>
#include <bits/types.h>
#include <bits/timespec.h>

__VELA_BEGIN_DECLS

#include <bits/mode_t.h>
#include <bits/dev_t.h>
#include <bits/uid_t.h>
#include <bits/off_t.h>

struct stat {
	dev_t st_dev;
	ino_t st_ino;
	mode_t st_mode;
	nlink_t st_nlink;
	uid_t st_uid;
	gid_t st_gid;
	dev_t st_rdev;
	/* Sits at offset 40; the 8-byte alignment of st_size then puts that field at 48. */
	short __st_rdev_pad;
	off_t st_size;
	blksize_t st_blksize;
	blkcnt_t st_blocks;
	/* Six 4-byte longs at offsets 72 to 96. Programs should read st_atim, st_mtim and st_ctim,
	   which have room for 64-bit seconds. */
	struct { long __tv_sec, __tv_nsec; } __st_atim32, __st_mtim32, __st_ctim32;
	unsigned long __st_unused[2];
	/* Starts at offset 104; three records of 16 bytes bring the struct to 152. */
	struct timespec st_atim;
	struct timespec st_mtim;
	struct timespec st_ctim;
};
/* These are macros, so the old names work as fields, but a program cannot use them for members of
   its own structs without having them replaced too. */
#define st_atime st_atim.tv_sec
#define st_mtime st_mtim.tv_sec
#define st_ctime st_ctim.tv_sec

#include <bits/mode.h>
#if defined(_DEFAULT_SOURCE)
# define S_IREAD  S_IRUSR
# define S_IWRITE S_IWUSR
# define S_IEXEC  S_IXUSR
# define ACCESSPERMS (S_IRWXU | S_IRWXG | S_IRWXO)
# define ALLPERMS (S_ISUID | S_ISGID | S_ISVTX | S_IRWXU | S_IRWXG | S_IRWXO)
/* Equals 0666, the usual mode for a new file before the umask applies; a umask of 022 leaves 0644. */
# define DEFFILEMODE (S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH)
#endif

/* The type is a number within S_IFMT, not a set of flags, so it has to be masked and compared.
   S_IFBLK, 060000, contains the bits of S_IFDIR, 040000, and a plain AND would take a block device
   for a directory. */
#define S_ISDIR(m)  (((m) & S_IFMT) == S_IFDIR)
#define S_ISCHR(m)  (((m) & S_IFMT) == S_IFCHR)
#define S_ISBLK(m)  (((m) & S_IFMT) == S_IFBLK)
#define S_ISREG(m)  (((m) & S_IFMT) == S_IFREG)
#define S_ISFIFO(m) (((m) & S_IFMT) == S_IFIFO)
/* Needs a mode from lstat, or from fstatat told not to follow links, since stat reports the link's
   target. */
#define S_ISLNK(m)  (((m) & S_IFMT) == S_IFLNK)
#define S_ISSOCK(m) (((m) & S_IFMT) == S_IFSOCK)
/* The three IPC tests are constant 0 and do not evaluate their argument. */
#define S_TYPEISMQ(buf)  0
#define S_TYPEISSEM(buf) 0
#define S_TYPEISSHM(buf) 0

/* Goes in tv_nsec to ask for the current time, while UTIME_OMIT leaves that time unchanged. Both
   exceed 999999999, so they cannot be mistaken for real nanoseconds. */
#define UTIME_NOW  0x3fffffff
#define UTIME_OMIT 0x3ffffffe

int __VELA_TIME64(stat, __stat_time64, (const char *__VELA_RESTRICT, struct stat *__VELA_RESTRICT));
int __VELA_TIME64(fstat, __fstat_time64, (int, struct stat *));
int __VELA_TIME64(lstat, __lstat_time64, (const char *__VELA_RESTRICT, struct stat *__VELA_RESTRICT));
int __VELA_TIME64(fstatat, __fstatat_time64, (int, const char *__VELA_RESTRICT, struct stat *__VELA_RESTRICT, int));
int chmod(const char *, mode_t);
int fchmod(int, mode_t);
int fchmodat(int, const char *, mode_t, int);
/* Returns the previous mask and has no error result; reading the mask means setting one and then
   restoring it. */
mode_t umask(mode_t);
int mkdir(const char *, mode_t);
int mkdirat(int, const char *, mode_t);
int mkfifo(const char *, mode_t);
int mkfifoat(int, const char *, mode_t);
int mknod(const char *, mode_t, dev_t);
int mknodat(int, const char *, mode_t, dev_t);
/* Element 0 is the access time and element 1 the modification time; a null pointer sets both to
   now. */
int __VELA_TIME64(futimens, __futimens_time64, (int, const struct timespec[2]));
int __VELA_TIME64(utimensat, __utimensat_time64, (int, const char *, const struct timespec[2], int));

#if defined(_DEFAULT_SOURCE)
int lchmod(const char *, mode_t);
#endif

#if defined(_GNU_SOURCE)
#include <bits/statx.h>
int statx(int, const char *__VELA_RESTRICT, int, unsigned int, struct statx *__VELA_RESTRICT);
#endif

#ifdef __VELA_LFS64
#include <bits/types64.h>
#endif
#ifdef __VELA_LFS64_NAMES
# define stat64 stat
# define fstat64 fstat
# define lstat64 lstat
# define fstatat64 fstatat
#endif

__VELA_END_DECLS

#endif
