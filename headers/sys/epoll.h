/*
 * Declares the epoll calls: a descriptor from epoll_create1 is given its interest list through
 * epoll_ctl, and epoll_wait fills an array with the events that are ready.
 */
#ifndef _SYS_EPOLL_H
#define _SYS_EPOLL_H

#include <features.h>
#include <stdint.h>
#include <bits/sigset.h>

__VELA_BEGIN_DECLS

#define EPOLL_CLOEXEC 02000000

#define EPOLLIN      0x001
#define EPOLLPRI     0x002
#define EPOLLOUT     0x004
#define EPOLLERR     0x008
#define EPOLLHUP     0x010
#define EPOLLNVAL    0x020
#define EPOLLRDNORM  0x040
#define EPOLLRDBAND  0x080
#define EPOLLWRNORM  0x100
#define EPOLLWRBAND  0x200
#define EPOLLMSG     0x400
#define EPOLLRDHUP   0x2000
#define EPOLLEXCLUSIVE (1U << 28)
#define EPOLLWAKEUP  (1U << 29)
#define EPOLLONESHOT (1U << 30)
#define EPOLLET      (1U << 31)

#define EPOLL_CTL_ADD 1
#define EPOLL_CTL_DEL 2
#define EPOLL_CTL_MOD 3

typedef union epoll_data {
	/* The members share storage, so read back the one that was set; the kernel returns the value
	   unchanged. */
	void *ptr;
	int fd;
	uint32_t u32;
	uint64_t u64;
} epoll_data_t;

/* Not packed on PowerPC: the data member is 8-byte aligned. */
struct epoll_event {
	uint32_t events;
	/* Sits at offset 8, after four bytes of padding. */
	epoll_data_t data;
};

int epoll_create(int);
int epoll_create1(int);
int epoll_ctl(int, int, int, struct epoll_event *);
int epoll_wait(int, struct epoll_event *, int, int);
int epoll_pwait(int, struct epoll_event *, int, int, const sigset_t *);

__VELA_END_DECLS

#endif
