/*
 * Defines descriptor sets and declares select and pselect, which wait on up to three of them. A
 * set is an array of long words with one bit per descriptor. It needs FD_ZERO before its first
 * FD_SET, and must be rebuilt before each wait because the call overwrites it with the ready
 * descriptors.
 */
#ifndef _SYS_SELECT_H
#define _SYS_SELECT_H

#include <features.h>
#include <bits/types.h>
#include <bits/timespec.h>
#include <bits/timeval.h>
#include <bits/sigset.h>
/* What <time.h> gives, which this header may make visible and programs
 * take from it. */
#include <bits/null.h>

__VELA_BEGIN_DECLS

#define FD_SETSIZE 1024

typedef unsigned long fd_mask;
typedef struct {
	unsigned long fds_bits[FD_SETSIZE / (8 * sizeof(long))];
} fd_set;

#define __VELA_NFDBITS (8 * (int)sizeof(long))
#define FD_ZERO(s) do { int __i; unsigned long *__b = (s)->fds_bits; \
	for (__i = 0; __i < FD_SETSIZE / __VELA_NFDBITS; __i++) __b[__i] = 0; } while (0)
/* With 32-bit longs, descriptor 35 is bit 3 (35 % 32) of word 1 (35 / 32). The descriptor indexes
   the array directly, so it must lie between 0 and FD_SETSIZE - 1. */
#define FD_SET(d, s)   ((void)((s)->fds_bits[(d) / __VELA_NFDBITS] |= (1UL << ((d) % __VELA_NFDBITS))))
#define FD_CLR(d, s)   ((void)((s)->fds_bits[(d) / __VELA_NFDBITS] &= ~(1UL << ((d) % __VELA_NFDBITS))))
/* The double negation turns the masked word into exactly 0 or 1. */
#define FD_ISSET(d, s) (!!((s)->fds_bits[(d) / __VELA_NFDBITS] & (1UL << ((d) % __VELA_NFDBITS))))
#if defined(_DEFAULT_SOURCE)
# define NFDBITS __VELA_NFDBITS
#endif

int __VELA_TIME64(select, __select_time64, (int, fd_set *__VELA_RESTRICT, fd_set *__VELA_RESTRICT, fd_set *__VELA_RESTRICT,
           struct timeval *__VELA_RESTRICT));
int __VELA_TIME64(pselect, __pselect_time64, (int, fd_set *__VELA_RESTRICT, fd_set *__VELA_RESTRICT, fd_set *__VELA_RESTRICT,
            const struct timespec *__VELA_RESTRICT, const sigset_t *__VELA_RESTRICT));

__VELA_END_DECLS

#endif
