/* File-system status: the kernel's 64-bit statfs record (statfs64). */
#ifndef _SYS_STATFS_H
#define _SYS_STATFS_H

#include <features.h>
#include <bits/types.h>

__VELA_BEGIN_DECLS

typedef struct { int __val[2]; } fsid_t;

struct statfs {
	/* The magic number that identifies the type of file system. */
	__vela_fsword_t f_type;
	__vela_fsword_t f_bsize;
	__vela_fsblkcnt_t f_blocks;
	__vela_fsblkcnt_t f_bfree;
	/* Blocks open to unprivileged users, which can be fewer than f_bfree. */
	__vela_fsblkcnt_t f_bavail;
	__vela_fsfilcnt_t f_files;
	__vela_fsfilcnt_t f_ffree;
	fsid_t f_fsid;
	__vela_fsword_t f_namelen;
	__vela_fsword_t f_frsize;
	__vela_fsword_t f_flags;
	__vela_fsword_t f_spare[4];
};

int statfs(const char *, struct statfs *);
int fstatfs(int, struct statfs *);
#ifdef __VELA_LFS64_NAMES
/* A macro without parameters, so it renames the struct tag as well as the function. */
# define statfs64 statfs
# define fstatfs64 fstatfs
#endif

__VELA_END_DECLS

#endif
