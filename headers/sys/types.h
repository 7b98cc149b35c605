/*
 * Gathers the basic system types, most of them from small <bits/...> headers, and adds the
 * traditional BSD and System V names only under _DEFAULT_SOURCE. The pthread types appear only
 * when a POSIX or X/Open level is requested.
 */
#ifndef _SYS_TYPES_H
#define _SYS_TYPES_H

#include <features.h>
#include <bits/types.h>

#include <bits/size_t.h>
#include <bits/ssize_t.h>
#include <bits/time_t.h>
#include <bits/off_t.h>
#include <bits/pid_t.h>
#include <bits/uid_t.h>
#include <bits/mode_t.h>
#include <bits/dev_t.h>
#include <bits/fsblkcnt_t.h>
#include <bits/clock_t.h>
#include <bits/timer_t.h>
#include <bits/suseconds_t.h>
#include <bits/id_t.h>
#include <bits/key_t.h>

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
/* long long is no part of C90; __extension__ keeps a pedantic build from warning about it here. */
__extension__ typedef long long quad_t;
__extension__ typedef unsigned long long u_quad_t;
typedef char *caddr_t;
#include <bits/intn_t.h>
typedef unsigned char u_int8_t;
typedef unsigned short u_int16_t;
typedef unsigned int u_int32_t;
__extension__ typedef unsigned long long u_int64_t;
/* As wide as long, which is 4 bytes on 32-bit PowerPC. */
typedef long register_t;
__extension__ typedef long long loff_t;
typedef long daddr_t;
/* Programs written for BSD find these through <sys/types.h>. */
#include <endian.h>
#include <sys/select.h>
#endif

#endif
