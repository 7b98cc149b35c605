/* File-system event notification. */
#ifndef _SYS_FANOTIFY_H
#define _SYS_FANOTIFY_H

#include <features.h>
#include <stdint.h>

__VELA_BEGIN_DECLS

#define FAN_ACCESS                   0x00000001
#define FAN_MODIFY                   0x00000002
#define FAN_ATTRIB                   0x00000004
#define FAN_CLOSE_WRITE              0x00000008
#define FAN_CLOSE_NOWRITE            0x00000010
#define FAN_OPEN                     0x00000020
#define FAN_MOVED_FROM               0x00000040
#define FAN_MOVED_TO                 0x00000080
#define FAN_CREATE                   0x00000100
#define FAN_DELETE                   0x00000200
#define FAN_DELETE_SELF              0x00000400
#define FAN_MOVE_SELF                0x00000800
#define FAN_OPEN_EXEC                0x00001000
#define FAN_Q_OVERFLOW               0x00004000
#define FAN_FS_ERROR                 0x00008000
#define FAN_OPEN_PERM                0x00010000
#define FAN_ACCESS_PERM              0x00020000
#define FAN_OPEN_EXEC_PERM           0x00040000
#define FAN_EVENT_ON_CHILD           0x08000000
#define FAN_RENAME                   0x10000000
#define FAN_ONDIR                    0x40000000
#define FAN_CLOEXEC                  0x00000001
#define FAN_NONBLOCK                 0x00000002
#define FAN_CLASS_NOTIF              0x00000000
#define FAN_CLASS_CONTENT            0x00000004
#define FAN_CLASS_PRE_CONTENT        0x00000008
#define FAN_UNLIMITED_QUEUE          0x00000010
#define FAN_UNLIMITED_MARKS          0x00000020
#define FAN_ENABLE_AUDIT             0x00000040
#define FAN_REPORT_PIDFD             0x00000080
#define FAN_REPORT_TID               0x00000100
#define FAN_REPORT_FID               0x00000200
#define FAN_REPORT_DIR_FID           0x00000400
#define FAN_REPORT_NAME              0x00000800
#define FAN_REPORT_TARGET_FID        0x00001000
#define FAN_MARK_ADD                 0x00000001
#define FAN_MARK_REMOVE              0x00000002
#define FAN_MARK_DONT_FOLLOW         0x00000004
#define FAN_MARK_ONLYDIR             0x00000008
#define FAN_MARK_IGNORED_MASK        0x00000020
#define FAN_MARK_IGNORED_SURV_MODIFY 0x00000040
#define FAN_MARK_FLUSH               0x00000080
#define FAN_MARK_EVICTABLE           0x00000200
#define FAN_MARK_IGNORE              0x00000400
#define FAN_MARK_INODE               0x00000000
#define FAN_MARK_MOUNT               0x00000010
#define FAN_MARK_FILESYSTEM          0x00000100
#define FAN_EVENT_INFO_TYPE_FID      1
#define FAN_EVENT_INFO_TYPE_DFID_NAME 2
#define FAN_EVENT_INFO_TYPE_DFID     3
#define FAN_EVENT_INFO_TYPE_PIDFD    4
#define FAN_EVENT_INFO_TYPE_ERROR    5
#define FAN_EVENT_INFO_TYPE_OLD_DFID_NAME 10
#define FAN_EVENT_INFO_TYPE_NEW_DFID_NAME 12
#define FAN_ALLOW                    0x01
#define FAN_DENY                     0x02
#define FAN_AUDIT                    0x10

struct fanotify_event_metadata {
	/* Length of the whole event, including any information records after this structure, so it is
	   the distance to the next event. */
	uint32_t event_len;
	uint8_t vers;
	uint8_t reserved;
	/* Length of the fixed part alone; information records, if present, begin at this offset. */
	uint16_t metadata_len;
	/* The fields before it fill exactly 8 bytes (4 + 1 + 1 + 2), and the forced alignment keeps
	   the structure at 24 bytes. */
	__extension__ uint64_t mask __attribute__((__aligned__(8)));
	/* When not negative, this is an open descriptor that the reader has to close. */
	int32_t fd;
	int32_t pid;
};

struct fanotify_response {
	/* Repeats the descriptor from the permission event being answered; the structure is written
	   back to the fanotify descriptor. */
	int32_t fd;
	/* Holds FAN_ALLOW or FAN_DENY, to which FAN_AUDIT may be added. */
	uint32_t response;
};

#define FAN_EVENT_METADATA_LEN (sizeof(struct fanotify_event_metadata))
/* Changes len, which must therefore be a variable, and evaluates meta more than once. With len 48
   and event_len 24, len drops to 24 and the result points 24 bytes further on. Check FAN_EVENT_OK
   before using that pointer. */
#define FAN_EVENT_NEXT(meta, len) ((len) -= (meta)->event_len, \
	(struct fanotify_event_metadata *)((char *)(meta) + (meta)->event_len))
/* The order matters: the first test shows that a full header remains before event_len is read. The
   lower bound stops a zero length from looping forever, and the upper bound keeps the event inside
   the buffer. The casts to long let a negative len, such as a failed read's -1, fail the test. */
#define FAN_EVENT_OK(meta, len) ((long)(len) >= (long)FAN_EVENT_METADATA_LEN && \
	(long)(meta)->event_len >= (long)FAN_EVENT_METADATA_LEN && \
	(long)(meta)->event_len <= (long)(len))

int fanotify_init(unsigned, unsigned);
int fanotify_mark(int, unsigned, uint64_t, int, const char *);

__VELA_END_DECLS

#endif
