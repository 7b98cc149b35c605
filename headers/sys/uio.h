#ifndef _SYS_UIO_H
#define _SYS_UIO_H

#include <features.h>
#include <bits/types.h>
#include <bits/iovec.h>

__VELA_BEGIN_DECLS

#ifndef _VELA_SIZE_T
#define _VELA_SIZE_T
typedef __SIZE_TYPE__ size_t;
#endif
#ifndef _VELA_SSIZE_T
#define _VELA_SSIZE_T
typedef __vela_ssize_t ssize_t;
#endif
#ifndef _VELA_OFF_T
#define _VELA_OFF_T
typedef __vela_off_t off_t;
#endif
#ifndef _VELA_PID_T
#define _VELA_PID_T
typedef __vela_pid_t pid_t;
#endif

#define UIO_MAXIOV 1024

ssize_t readv(int, const struct iovec *, int);
ssize_t writev(int, const struct iovec *, int);

#if defined(_DEFAULT_SOURCE)
ssize_t preadv(int, const struct iovec *, int, off_t);
ssize_t pwritev(int, const struct iovec *, int, off_t);
#endif
#if defined(_GNU_SOURCE)
# define RWF_HIPRI  0x00000001
# define RWF_DSYNC  0x00000002
# define RWF_SYNC   0x00000004
# define RWF_NOWAIT 0x00000008
# define RWF_APPEND 0x00000010
ssize_t preadv2(int, const struct iovec *, int, off_t, int);
ssize_t pwritev2(int, const struct iovec *, int, off_t, int);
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
