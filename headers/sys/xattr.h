/*
 * Declares the calls that read, list, set and remove extended attributes of a file, named by path,
 * by path without following a final symbolic link (the l forms) or by descriptor (the f forms).
 */
#ifndef _SYS_XATTR_H
#define _SYS_XATTR_H

#include <features.h>
#include <bits/types.h>

__VELA_BEGIN_DECLS

#include <bits/size_t.h>
#include <bits/ssize_t.h>

#define XATTR_CREATE  1
#define XATTR_REPLACE 2
/* For the kernel's <linux/xattr.h>, included after this header. */
#define __UAPI_DEF_XATTR 0

ssize_t getxattr(const char *, const char *, void *, size_t);
ssize_t lgetxattr(const char *, const char *, void *, size_t);
ssize_t fgetxattr(int, const char *, void *, size_t);
/* The names come back to back, each ended by a null byte; a size of 0 only asks for the length
   needed. */
ssize_t listxattr(const char *, char *, size_t);
ssize_t llistxattr(const char *, char *, size_t);
ssize_t flistxattr(int, char *, size_t);
/* Flags of 0 create or replace. */
int setxattr(const char *, const char *, const void *, size_t, int);
int lsetxattr(const char *, const char *, const void *, size_t, int);
int fsetxattr(int, const char *, const void *, size_t, int);
int removexattr(const char *, const char *);
int lremovexattr(const char *, const char *);
int fremovexattr(int, const char *);

__VELA_END_DECLS

#endif
