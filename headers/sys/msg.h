#ifndef _SYS_MSG_H
#define _SYS_MSG_H

#include <features.h>
#include <sys/ipc.h>

__VELA_BEGIN_DECLS

#ifndef _VELA_TIME_T
#define _VELA_TIME_T
typedef __vela_time_t time_t;
#endif
#ifndef _VELA_PID_T
#define _VELA_PID_T
typedef __vela_pid_t pid_t;
#endif
#ifndef _VELA_SIZE_T
#define _VELA_SIZE_T
typedef __SIZE_TYPE__ size_t;
#endif
#ifndef _VELA_SSIZE_T
#define _VELA_SSIZE_T
typedef __vela_ssize_t ssize_t;
#endif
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
