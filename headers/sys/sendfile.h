/*
 * Declares sendfile, which copies bytes from one descriptor to another inside the kernel, without
 * a user-space buffer.
 */
#ifndef _SYS_SENDFILE_H
#define _SYS_SENDFILE_H

#include <features.h>
#include <bits/types.h>

__VELA_BEGIN_DECLS

#include <bits/size_t.h>
#include <bits/ssize_t.h>
#include <bits/off_t.h>

ssize_t sendfile(int, int, off_t *, size_t);
#ifdef __VELA_LFS64_NAMES
# define sendfile64 sendfile
#endif

__VELA_END_DECLS

#endif
