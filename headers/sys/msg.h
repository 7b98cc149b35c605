/*
 * Describes System V message queues: msgget finds or creates a queue, msgsnd and msgrcv move
 * messages, and msgctl reads or changes the msqid_ds record.
 */
#ifndef _SYS_MSG_H
#define _SYS_MSG_H

#include <features.h>
#include <sys/ipc.h>

__VELA_BEGIN_DECLS

#include <bits/time_t.h>
#include <bits/pid_t.h>
#include <bits/size_t.h>
#include <bits/ssize_t.h>
typedef unsigned long msgqnum_t;
typedef unsigned long msglen_t;

struct msqid_ds {
	struct ipc_perm msg_perm;
	time_t msg_stime;
	time_t msg_rtime;
	time_t msg_ctime;
	unsigned long __msg_cbytes;
	msgqnum_t msg_qnum;
	msglen_t msg_qbytes;
	pid_t msg_lspid;
	pid_t msg_lrpid;
	unsigned long __reserved[2];
};

#define MSG_NOERROR 010000
#if defined(_GNU_SOURCE)
# define MSG_STAT   11
# define MSG_INFO   12
# define MSG_STAT_ANY 13
# define MSG_EXCEPT 020000
# define MSG_COPY   040000
/* Shows the layout only: callers declare a longer mtext, and the size given to msgsnd leaves out
   mtype, which must be positive. */
struct msgbuf {
	long mtype;
	char mtext[1];
};
struct msginfo {
	int msgpool, msgmap, msgmax, msgmnb, msgmni, msgssz, msgtql;
	unsigned short msgseg;
};
#endif

int msgctl(int, int, struct msqid_ds *);
int msgget(key_t, int);
ssize_t msgrcv(int, void *, size_t, long, int);
int msgsnd(int, const void *, size_t, int);

__VELA_END_DECLS

#endif
