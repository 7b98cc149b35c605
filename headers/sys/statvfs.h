/*
 * Declares statvfs and fstatvfs, which report a file system's size, free space and limits for a
 * path or an open descriptor; the f_flag field of the result holds ST_ bits.
 */
#ifndef _SYS_STATVFS_H
#define _SYS_STATVFS_H

#include <features.h>
#include <bits/types.h>

__VELA_BEGIN_DECLS

#include <bits/fsblkcnt_t.h>

struct statvfs {
	unsigned long f_bsize;
	unsigned long f_frsize;
	/* Block counts are in units of f_frsize, not f_bsize: 1000 blocks with an f_frsize of 4096 are
	   4096000 bytes. */
	fsblkcnt_t f_blocks;
	fsblkcnt_t f_bfree;
	fsblkcnt_t f_bavail;
	fsfilcnt_t f_files;
	fsfilcnt_t f_ffree;
	fsfilcnt_t f_favail;
	unsigned long f_fsid;
	int __f_unused;
	unsigned long f_flag;
	unsigned long f_namemax;
	unsigned int f_type;
	int __f_spare[5];
};

#define ST_RDONLY      1
#define ST_NOSUID      2
#define ST_NODEV       4
#define ST_NOEXEC      8
#define ST_SYNCHRONOUS 16
#define ST_MANDLOCK    64
#define ST_WRITE       128
#define ST_APPEND      256
#define ST_IMMUTABLE   512
#define ST_NOATIME     1024
#define ST_NODIRATIME  2048
#define ST_RELATIME    4096

int statvfs(const char *__VELA_RESTRICT, struct statvfs *__VELA_RESTRICT);
int fstatvfs(int, struct statvfs *);
#ifdef __VELA_LFS64_NAMES
# define statvfs64 statvfs
# define fstatvfs64 fstatvfs
#endif

__VELA_END_DECLS

#endif
