#ifndef _SYS_TYPES_H
#define _SYS_TYPES_H

#include <features.h>
#include <bits/types.h>

#ifndef _VELA_SIZE_T
#define _VELA_SIZE_T
typedef __SIZE_TYPE__ size_t;
#endif
#ifndef _VELA_SSIZE_T
#define _VELA_SSIZE_T
typedef __vela_ssize_t ssize_t;
#endif
#ifndef _VELA_TIME_T
#define _VELA_TIME_T
typedef __vela_time_t time_t;
#endif
#ifndef _VELA_OFF_T
#define _VELA_OFF_T
typedef __vela_off_t off_t;
#endif
#ifndef _VELA_PID_T
#define _VELA_PID_T
typedef __vela_pid_t pid_t;
#endif
#ifndef _VELA_UID_T
#define _VELA_UID_T
typedef __vela_uid_t uid_t;
typedef __vela_gid_t gid_t;
#endif
#ifndef _VELA_MODE_T
#define _VELA_MODE_T
typedef __vela_mode_t mode_t;
#endif
#ifndef _VELA_DEV_T
#define _VELA_DEV_T
typedef __vela_dev_t dev_t;
typedef __vela_ino_t ino_t;
typedef __vela_nlink_t nlink_t;
typedef __vela_blksize_t blksize_t;
typedef __vela_blkcnt_t blkcnt_t;
#endif
#ifndef _VELA_FSBLKCNT_T
#define _VELA_FSBLKCNT_T
typedef __vela_fsblkcnt_t fsblkcnt_t;
typedef __vela_fsfilcnt_t fsfilcnt_t;
#endif
#ifndef _VELA_CLOCK_T
#define _VELA_CLOCK_T
typedef __vela_clock_t clock_t;
typedef __vela_clockid_t clockid_t;
#endif
#ifndef _VELA_TIMER_T
#define _VELA_TIMER_T
typedef __vela_timer_t timer_t;
#endif
#ifndef _VELA_SUSECONDS_T
#define _VELA_SUSECONDS_T
typedef __vela_suseconds_t suseconds_t;
typedef __vela_useconds_t useconds_t;
#endif
#ifndef _VELA_ID_T
#define _VELA_ID_T
typedef __vela_id_t id_t;
#endif
#ifndef _VELA_KEY_T
#define _VELA_KEY_T
typedef __vela_key_t key_t;
#endif

#ifdef __VELA_LFS64
#include <bits/types64.h>
#endif

#if defined(_POSIX_C_SOURCE) || defined(_XOPEN_SOURCE)
#include <bits/pthreadtypes.h>
#endif

#ifdef _DEFAULT_SOURCE
typedef unsigned char u_char;
typedef unsigned short u_short;
typedef unsigned int u_int;
typedef unsigned long u_long;
typedef unsigned short ushort;
typedef unsigned int uint;
typedef unsigned long ulong;
__extension__ typedef long long quad_t;
__extension__ typedef unsigned long long u_quad_t;
typedef char *caddr_t;
#ifndef _VELA_INTN_T
#define _VELA_INTN_T
typedef signed char int8_t;
typedef short int16_t;
typedef int int32_t;
__extension__ typedef long long int64_t;
#endif
typedef unsigned char u_int8_t;
typedef unsigned short u_int16_t;
typedef unsigned int u_int32_t;
__extension__ typedef unsigned long long u_int64_t;
typedef long register_t;
__extension__ typedef long long loff_t;
typedef long daddr_t;
/* Programs written for BSD find these through <sys/types.h>. */
#include <endian.h>
#include <sys/select.h>
#endif

#endif
