/* File control.  PowerPC moves O_DIRECTORY, O_NOFOLLOW, O_LARGEFILE and
 * O_DIRECT away from their places on other processors.  off_t is 64 bits,
 * so the record locks are the kernel's 64-bit ones (F_GETLK is its
 * F_GETLK64). */
#ifndef _FCNTL_H
#define _FCNTL_H

#include <features.h>
#include <bits/types.h>

__VELA_BEGIN_DECLS

#include <bits/mode_t.h>
#include <bits/off_t.h>
#include <bits/pid_t.h>

#define O_ACCMODE   00000003
#define O_RDONLY    00000000
#define O_WRONLY    00000001
#define O_RDWR      00000002
#define O_CREAT     00000100
#define O_EXCL      00000200
#define O_NOCTTY    00000400
#define O_TRUNC     00001000
#define O_APPEND    00002000
#define O_NONBLOCK  00004000
#define O_DSYNC     00010000
#define O_ASYNC     00020000
#define O_DIRECTORY 00040000
#define O_NOFOLLOW  00100000
#define O_LARGEFILE 00200000
#define O_DIRECT    00400000
#define O_NOATIME   01000000
#define O_CLOEXEC   02000000
#define O_SYNC      04010000
#define O_RSYNC     O_SYNC
#define O_PATH      010000000
#define O_TMPFILE   (020000000 | O_DIRECTORY)
#define O_NDELAY    O_NONBLOCK
#define O_SEARCH    O_PATH
#define O_EXEC      O_PATH
#define O_TTY_INIT  0
#if defined(_DEFAULT_SOURCE)
# define FAPPEND    O_APPEND
# define FFSYNC     O_SYNC
# define FASYNC     O_ASYNC
# define FNONBLOCK  O_NONBLOCK
# define FNDELAY    O_NDELAY
#endif

#define F_DUPFD  0
#define F_GETFD  1
#define F_SETFD  2
#define F_GETFL  3
#define F_SETFL  4
#define F_GETLK  12
#define F_SETLK  13
#define F_SETLKW 14
#define F_SETOWN 8
#define F_GETOWN 9
#define F_SETSIG 10
#define F_GETSIG 11
#define F_SETOWN_EX 15
#define F_GETOWN_EX 16
#define F_GETOWNER_UIDS 17
#define F_OFD_GETLK  36
#define F_OFD_SETLK  37
#define F_OFD_SETLKW 38
#define F_DUPFD_CLOEXEC 1030
#if defined(_GNU_SOURCE)
# define F_SETLEASE 1024
# define F_GETLEASE 1025
# define F_NOTIFY   1026
# define F_CANCELLK 1029
# define F_SETPIPE_SZ 1031
# define F_GETPIPE_SZ 1032
# define F_ADD_SEALS 1033
# define F_GET_SEALS 1034
# define F_SEAL_SEAL   0x0001
# define F_SEAL_SHRINK 0x0002
# define F_SEAL_GROW   0x0004
# define F_SEAL_WRITE  0x0008
# define F_SEAL_FUTURE_WRITE 0x0010
# define F_GET_RW_HINT 1035
# define F_SET_RW_HINT 1036
# define F_GET_FILE_RW_HINT 1037
# define F_SET_FILE_RW_HINT 1038
# define F_OWNER_TID  0
# define F_OWNER_PID  1
# define F_OWNER_PGRP 2
# define DN_ACCESS    0x00000001
# define DN_MODIFY    0x00000002
# define DN_CREATE    0x00000004
# define DN_DELETE    0x00000008
# define DN_RENAME    0x00000010
# define DN_ATTRIB    0x00000020
# define DN_MULTISHOT 0x80000000
struct f_owner_ex {
	/* An F_OWNER_* value that says how pid is read: as a thread, a process or a process group. */
	int type;
	pid_t pid;
};
#endif
#ifdef __VELA_LFS64_NAMES
# define F_GETLK64  F_GETLK
# define F_SETLK64  F_SETLK
# define F_SETLKW64 F_SETLKW
#endif

/* A descriptor flag for F_GETFD and F_SETFD, separate from the O_* status flags that F_GETFL and
   F_SETFL handle. */
#define FD_CLOEXEC 1

/* Lock kinds for l_type. They are consecutive values, not bits, so they cannot be combined with
   OR. */
#define F_RDLCK 0
#define F_WRLCK 1
#define F_UNLCK 2
#if defined(_DEFAULT_SOURCE)
# define F_EXLCK 4
# define F_SHLCK 8
#endif

/* One byte-range lock, passed by pointer to the lock commands. F_GETLK overwrites it with a lock
   that would block the request, or sets l_type to F_UNLCK when nothing does. */
struct flock {
	short l_type;
	short l_whence;
	/* Relative to l_whence: with SEEK_END, -10 means ten bytes before the end. */
	off_t l_start;
	/* Zero extends the lock to the end of the file however far it grows. A negative length covers
	   the bytes before l_start: start 100 with length -10 locks 90 to 99. */
	off_t l_len;
	/* Filled in by F_GETLK; the F_OFD_* commands need it to be 0 on entry. */
	pid_t l_pid;
};
#ifdef __VELA_LFS64_NAMES
/* An object-like macro, so struct flock64 in a program becomes struct flock and the two are one
   type. */
# define flock64 flock
#endif

/* Takes the place of a directory descriptor and means the current directory. Being negative, it
   cannot collide with an open descriptor. */
#define AT_FDCWD            (-100)
#define AT_SYMLINK_NOFOLLOW 0x100
#define AT_REMOVEDIR        0x200
#define AT_SYMLINK_FOLLOW   0x400
/* Shares 0x200 with AT_REMOVEDIR; faccessat takes this one and unlinkat the other, so the call
   decides the meaning. */
#define AT_EACCESS          0x200
#define AT_NO_AUTOMOUNT     0x800
#define AT_EMPTY_PATH       0x1000
#if defined(_GNU_SOURCE)
/* Mask over the two sync bits below: 0x2000 | 0x4000 is 0x6000. */
# define AT_STATX_SYNC_TYPE    0x6000
# define AT_STATX_SYNC_AS_STAT 0x0000
# define AT_STATX_FORCE_SYNC   0x2000
# define AT_STATX_DONT_SYNC    0x4000
# define AT_RECURSIVE          0x8000
#endif

#define POSIX_FADV_NORMAL     0
#define POSIX_FADV_RANDOM     1
#define POSIX_FADV_SEQUENTIAL 2
#define POSIX_FADV_WILLNEED   3
#define POSIX_FADV_DONTNEED   4
#define POSIX_FADV_NOREUSE    5

#ifndef SEEK_SET
/* These names also belong to <stdio.h>, so they are defined here only if no earlier header has
   done it. */
# define SEEK_SET 0
# define SEEK_CUR 1
# define SEEK_END 2
#endif

#include <bits/mode.h>

int creat(const char *, mode_t);
int fcntl(int, int, ...);
/* The variable argument is the mode of a new file. It must be passed when O_CREAT or O_TMPFILE is
   set. */
int open(const char *, int, ...);
int openat(int, const char *, int, ...);
/* Returns the error number itself instead of -1 with errno set, as does posix_fallocate. */
int posix_fadvise(int, off_t, off_t, int);
int posix_fallocate(int, off_t, off_t);

#if defined(_DEFAULT_SOURCE)
# define LOCK_SH 1
# define LOCK_EX 2
/* A modifier to OR into a lock request so that it fails instead of waiting: LOCK_EX | LOCK_NB is
   6. */
# define LOCK_NB 4
# define LOCK_UN 8
#endif

#if defined(_GNU_SOURCE)
#include <bits/types.h>
struct iovec;
# define FALLOC_FL_KEEP_SIZE      0x01
/* Linux accepts this only together with FALLOC_FL_KEEP_SIZE, so the usual mode is 0x01 | 0x02, or
   0x03. */
# define FALLOC_FL_PUNCH_HOLE     0x02
# define FALLOC_FL_COLLAPSE_RANGE 0x08
# define FALLOC_FL_ZERO_RANGE     0x10
# define FALLOC_FL_INSERT_RANGE   0x20
# define FALLOC_FL_UNSHARE_RANGE  0x40
# define SPLICE_F_MOVE     1
# define SPLICE_F_NONBLOCK 2
# define SPLICE_F_MORE     4
# define SPLICE_F_GIFT     8
# define SYNC_FILE_RANGE_WAIT_BEFORE 1
# define SYNC_FILE_RANGE_WRITE       2
# define SYNC_FILE_RANGE_WAIT_AFTER  4
# define MAX_HANDLE_SZ 128
/* A variable-length record: f_handle is the start of a longer array, so allocate room for
   handle_bytes bytes there. Set handle_bytes to the space available before calling
   name_to_handle_at. */
struct file_handle {
	unsigned int handle_bytes;
	int handle_type;
	unsigned char f_handle[1];
};
int fallocate(int, int, off_t, off_t);
__vela_ssize_t readahead(int, off_t, __vela_size_t);
int sync_file_range(int, off_t, off_t, unsigned int);
/* An offset pointer must be null for an end that is a pipe. Otherwise the offset it points to is
   used and advanced in place of the file position. */
__vela_ssize_t splice(int, off_t *, int, off_t *, __vela_size_t, unsigned int);
__vela_ssize_t tee(int, int, __vela_size_t, unsigned int);
__vela_ssize_t vmsplice(int, const struct iovec *, __vela_size_t, unsigned int);
int name_to_handle_at(int, const char *, struct file_handle *, int *, int);
int open_by_handle_at(int, struct file_handle *, int);
#endif

#ifdef __VELA_LFS64
#include <bits/types64.h>
#endif
#ifdef __VELA_LFS64_NAMES
# define open64 open
# define openat64 openat
# define creat64 creat
# define posix_fadvise64 posix_fadvise
# define posix_fallocate64 posix_fallocate
# define fallocate64 fallocate
#endif

__VELA_END_DECLS

#endif
