/*
 * Declares scatter and gather I/O, in which one call moves data between an array of iovec buffers,
 * taken in order, and a descriptor or another process.
 */
#ifndef _SYS_UIO_H
#define _SYS_UIO_H

#include <features.h>
#include <bits/types.h>
#include <bits/iovec.h>

__VELA_BEGIN_DECLS

#include <bits/size_t.h>
#include <bits/ssize_t.h>
#include <bits/off_t.h>
#include <bits/pid_t.h>

#define UIO_MAXIOV 1024

ssize_t readv(int, const struct iovec *, int);
ssize_t writev(int, const struct iovec *, int);

#if defined(_DEFAULT_SOURCE)
/* Works at the given offset and leaves the file position alone. */
ssize_t preadv(int, const struct iovec *, int, off_t);
ssize_t pwritev(int, const struct iovec *, int, off_t);
#endif
#if defined(_GNU_SOURCE)
# define RWF_HIPRI  0x00000001
# define RWF_DSYNC  0x00000002
# define RWF_SYNC   0x00000004
# define RWF_NOWAIT 0x00000008
# define RWF_APPEND 0x00000010
/* An offset of -1 means the current file position; the last argument takes RWF_ bits. */
ssize_t preadv2(int, const struct iovec *, int, off_t, int);
ssize_t pwritev2(int, const struct iovec *, int, off_t, int);
/* The local vector comes first, then the remote one; the flags must be 0. */
ssize_t process_vm_readv(pid_t, const struct iovec *, unsigned long,
                         const struct iovec *, unsigned long, unsigned long);
ssize_t process_vm_writev(pid_t, const struct iovec *, unsigned long,
                          const struct iovec *, unsigned long, unsigned long);
#endif
#ifdef __VELA_LFS64_NAMES
# define preadv64 preadv
# define pwritev64 pwritev
# define preadv64v2 preadv2
# define pwritev64v2 pwritev2
#endif

__VELA_END_DECLS

#endif
