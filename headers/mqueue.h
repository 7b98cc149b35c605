/*
 * Declares POSIX message queues: a queue is opened by name, used through a descriptor, and its
 * name is removed separately from closing it.
 */
#ifndef _MQUEUE_H
#define _MQUEUE_H

#include <features.h>
#include <bits/types.h>
#include <bits/timespec.h>
#include <fcntl.h>

__VELA_BEGIN_DECLS

#include <bits/size_t.h>
#include <bits/ssize_t.h>

typedef int mqd_t;

/* The kernel's record. */
struct mq_attr {
	long mq_flags;
	/* Capacity and message size are fixed at creation; mq_setattr changes just the O_NONBLOCK bit
	   in mq_flags. */
	long mq_maxmsg;
	long mq_msgsize;
	long mq_curmsgs;
	long __reserved[4];
};

struct sigevent;
int mq_close(mqd_t);
int mq_getattr(mqd_t, struct mq_attr *);
int mq_notify(mqd_t, const struct sigevent *);
mqd_t mq_open(const char *, int, ...);
/* The buffer must hold at least mq_msgsize bytes, or the call fails with EMSGSIZE. */
ssize_t mq_receive(mqd_t, char *, size_t, unsigned *);
int mq_send(mqd_t, const char *, size_t, unsigned);
int mq_setattr(mqd_t, const struct mq_attr *__VELA_RESTRICT, struct mq_attr *__VELA_RESTRICT);
ssize_t __VELA_TIME64(mq_timedreceive, __mq_timedreceive_time64, (mqd_t, char *__VELA_RESTRICT, size_t, unsigned *__VELA_RESTRICT,
                        const struct timespec *__VELA_RESTRICT));
int __VELA_TIME64(mq_timedsend, __mq_timedsend_time64, (mqd_t, const char *, size_t, unsigned, const struct timespec *));
int mq_unlink(const char *);

__VELA_END_DECLS

#endif
