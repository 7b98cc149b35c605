#ifndef _SYS_SENDFILE_H
#define _SYS_SENDFILE_H

#include <features.h>
#include <bits/types.h>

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

ssize_t sendfile(int, int, off_t *, size_t);
#ifdef __VELA_LFS64_NAMES
# define sendfile64 sendfile
#endif

__VELA_END_DECLS

#endif
