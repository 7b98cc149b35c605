/*
 * Declares waiting for events on a set of descriptors, with a signal-mask variant for GNU sources.
 */
#ifndef _POLL_H
#define _POLL_H

#include <features.h>
#include <bits/types.h>

__VELA_BEGIN_DECLS

#define POLLIN     0x0001
#define POLLPRI    0x0002
#define POLLOUT    0x0004
#define POLLERR    0x0008
#define POLLHUP    0x0010
#define POLLNVAL   0x0020
#define POLLRDNORM 0x0040
#define POLLRDBAND 0x0080
#define POLLWRNORM 0x0100
#define POLLWRBAND 0x0200
#define POLLMSG    0x0400
#define POLLREMOVE 0x1000
#define POLLRDHUP  0x2000

typedef __vela_nfds_t nfds_t;

struct pollfd {
	/* A negative descriptor makes the entry ignored, with revents set to 0. */
	int fd;
	short events;
	/* POLLERR, POLLHUP and POLLNVAL can appear here without being requested. */
	short revents;
};

/* The timeout is in milliseconds; a negative one waits indefinitely. */
int poll(struct pollfd *, nfds_t, int);

#if defined(_GNU_SOURCE)
#include <bits/timespec.h>
#include <bits/sigset.h>
int __VELA_TIME64(ppoll, __ppoll_time64, (struct pollfd *, nfds_t, const struct timespec *, const sigset_t *));
#endif

__VELA_END_DECLS

#endif
