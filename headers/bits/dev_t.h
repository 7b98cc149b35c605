/* dev_t, ino_t, nlink_t, blksize_t and blkcnt_t, for every header that defines them. */
#ifndef _VELA_DEV_T
#define _VELA_DEV_T
#include <bits/types.h>
typedef __vela_dev_t dev_t;
typedef __vela_ino_t ino_t;
typedef __vela_nlink_t nlink_t;
typedef __vela_blksize_t blksize_t;
typedef __vela_blkcnt_t blkcnt_t;
#endif
