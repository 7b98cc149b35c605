/* The underlying types of this ABI (32-bit big-endian PowerPC: long and
 * pointers are 32 bits, long double is double, time_t and off_t are 64
 * bits).  Public headers define the standard names from these. */
#ifndef _BITS_TYPES_H
#define _BITS_TYPES_H

typedef __SIZE_TYPE__        __vela_size_t;
typedef int                  __vela_ssize_t;
typedef __PTRDIFF_TYPE__     __vela_ptrdiff_t;
/* __extension__ keeps long long quiet under -std=c89 -pedantic. */
__extension__ typedef long long            __vela_time_t;
__extension__ typedef long long            __vela_off_t;
__extension__ typedef long long            __vela_suseconds_t;
typedef int                  __vela_pid_t;
typedef unsigned int         __vela_uid_t;
typedef unsigned int         __vela_gid_t;
typedef unsigned int         __vela_mode_t;
__extension__ typedef unsigned long long   __vela_dev_t;
__extension__ typedef unsigned long long   __vela_ino_t;
typedef unsigned int         __vela_nlink_t;
typedef long                 __vela_blksize_t;
__extension__ typedef long long            __vela_blkcnt_t;
__extension__ typedef unsigned long long   __vela_fsblkcnt_t;
__extension__ typedef unsigned long long   __vela_fsfilcnt_t;
typedef int                  __vela_clockid_t;
typedef long                 __vela_clock_t;
typedef unsigned int         __vela_id_t;
typedef int                  __vela_key_t;
typedef unsigned int         __vela_useconds_t;
typedef void *               __vela_timer_t;
typedef unsigned int         __vela_socklen_t;
typedef unsigned short       __vela_sa_family_t;
typedef __WINT_TYPE__        __vela_wint_t;
__extension__ typedef unsigned long long __vela_rlim_t;
__extension__ typedef long long  __vela_int64_t;
__extension__ typedef unsigned long long __vela_uint64_t;
typedef unsigned long        __vela_pthread_t;
typedef unsigned int         __vela_in_addr_t;
typedef unsigned short       __vela_in_port_t;
typedef unsigned int         __vela_tcflag_t;
typedef unsigned char        __vela_cc_t;
typedef unsigned int         __vela_speed_t;
typedef unsigned long        __vela_nfds_t;
typedef unsigned long        __vela_fsword_t;

#endif
