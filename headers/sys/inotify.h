/*
 * Declares the inotify calls: a descriptor from inotify_init1 takes watches by path, and reading
 * it yields struct inotify_event records of varying length.
 */
#ifndef _SYS_INOTIFY_H
#define _SYS_INOTIFY_H

#include <features.h>
#include <stdint.h>

__VELA_BEGIN_DECLS

struct inotify_event {
	int wd;
	uint32_t mask;
	/* Links the IN_MOVED_FROM and IN_MOVED_TO events of one rename. */
	uint32_t cookie;
	/* Counts the bytes of name with its padding, so the next record starts 16 + len bytes on. */
	uint32_t len;
	__extension__ char name[];
};

#define IN_CLOEXEC  02000000
#define IN_NONBLOCK 04000

#define IN_ACCESS        0x00000001
#define IN_MODIFY        0x00000002
#define IN_ATTRIB        0x00000004
#define IN_CLOSE_WRITE   0x00000008
#define IN_CLOSE_NOWRITE 0x00000010
#define IN_CLOSE         (IN_CLOSE_WRITE | IN_CLOSE_NOWRITE)
#define IN_OPEN          0x00000020
#define IN_MOVED_FROM    0x00000040
#define IN_MOVED_TO      0x00000080
#define IN_MOVE          (IN_MOVED_FROM | IN_MOVED_TO)
#define IN_CREATE        0x00000100
#define IN_DELETE        0x00000200
#define IN_DELETE_SELF   0x00000400
#define IN_MOVE_SELF     0x00000800
#define IN_UNMOUNT       0x00002000
#define IN_Q_OVERFLOW    0x00004000
#define IN_IGNORED       0x00008000
#define IN_ONLYDIR       0x01000000
#define IN_DONT_FOLLOW   0x02000000
#define IN_EXCL_UNLINK   0x04000000
#define IN_MASK_CREATE   0x10000000
#define IN_MASK_ADD      0x20000000
#define IN_ISDIR         0x40000000
#define IN_ONESHOT       0x80000000
/* Covers the twelve event bits up to IN_MOVE_SELF; IN_UNMOUNT, IN_Q_OVERFLOW and the option flags
   lie outside it. */
#define IN_ALL_EVENTS    0x00000fff

int inotify_init(void);
int inotify_init1(int);
int inotify_add_watch(int, const char *, uint32_t);
int inotify_rm_watch(int, int);

__VELA_END_DECLS

#endif
