/* The underlying types of this ABI (32-bit big-endian PowerPC: long and
 * pointers are 32 bits, long double is double, time_t and off_t are 64
 * bits).  Public headers define the standard names from these. */
#ifndef _BITS_TYPES_H
#define _BITS_TYPES_H

typedef __SIZE_TYPE__        __vela_size_t;
typedef int                  __vela_ssize_t;
typedef __PTRDIFF_TYPE__     __vela_ptrdiff_t;
typedef long long            __vela_time_t;
typedef long long            __vela_off_t;
typedef long long            __vela_suseconds_t;
typedef int                  __vela_pid_t;
typedef unsigned int         __vela_uid_t;
typedef unsigned int         __vela_gid_t;
typedef unsigned int         __vela_mode_t;
typedef unsigned long long   __vela_dev_t;
typedef unsigned long long   __vela_ino_t;
typedef unsigned int         __vela_nlink_t;
typedef long                 __vela_blksize_t;
typedef long long            __vela_blkcnt_t;
typedef unsigned long long   __vela_fsblkcnt_t;
typedef unsigned long long   __vela_fsfilcnt_t;
typedef int                  __vela_clockid_t;
typedef long                 __vela_clock_t;
typedef unsigned int         __vela_id_t;
typedef int                  __vela_key_t;
typedef unsigned int         __vela_useconds_t;
typedef void *               __vela_timer_t;
typedef unsigned int         __vela_socklen_t;
typedef unsigned short       __vela_sa_family_t;
typedef __WINT_TYPE__        __vela_wint_t;

#endif
