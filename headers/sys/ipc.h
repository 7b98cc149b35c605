/* System V IPC.  The records are the kernel's 64-bit ones (the library
 * adds IPC_64 to every control command); on this big-endian target each
 * pair of time words the kernel keeps (high, low) reads as one 64-bit
 * time_t. */
#ifndef _SYS_IPC_H
#define _SYS_IPC_H

#include <features.h>
#include <bits/types.h>

__VELA_BEGIN_DECLS

#include <bits/uid_t.h>
#include <bits/mode_t.h>
#include <bits/key_t.h>

struct ipc_perm {
	key_t __key;
	uid_t uid;
	gid_t gid;
	uid_t cuid;
	gid_t cgid;
	mode_t mode;
	int __seq;
	int __pad1;
	__extension__ unsigned long long __unused1;
	__extension__ unsigned long long __unused2;
};

#define IPC_PRIVATE ((key_t)0)
#define IPC_CREAT  01000
#define IPC_EXCL   02000
#define IPC_NOWAIT 04000
#define IPC_RMID 0
#define IPC_SET  1
#define IPC_STAT 2
#define IPC_INFO 3
#define IPC_64   0x100

key_t ftok(const char *, int);

__VELA_END_DECLS

#endif
