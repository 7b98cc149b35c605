/* The thread types.  Each object is an array of 32-bit words whose meaning
 * belongs to the library; only the sizes and the all-zero static
 * initialisers are part of the interface. */
#ifndef _BITS_PTHREADTYPES_H
#define _BITS_PTHREADTYPES_H

#include <bits/types.h>

#ifndef _VELA_PTHREAD_T
#define _VELA_PTHREAD_T
typedef __vela_pthread_t pthread_t;
typedef unsigned int pthread_key_t;
typedef int pthread_once_t;
typedef volatile int pthread_spinlock_t;
typedef struct { unsigned int __attr; } pthread_mutexattr_t;
typedef struct { unsigned int __attr; } pthread_condattr_t;
typedef struct { unsigned int __attr; } pthread_barrierattr_t;
typedef struct { unsigned int __attr[2]; } pthread_rwlockattr_t;
typedef struct { union { int __i[9]; volatile int __vi[9]; unsigned int __s[9]; } __u; } pthread_attr_t;
typedef struct { union { int __i[6]; volatile int __vi[6]; volatile void *volatile __p[6]; } __u; } pthread_mutex_t;
typedef struct { union { int __i[12]; volatile int __vi[12]; void *__p[12]; } __u; } pthread_cond_t;
typedef struct { union { int __i[8]; volatile int __vi[8]; void *__p[8]; } __u; } pthread_rwlock_t;
typedef struct { union { int __i[5]; volatile int __vi[5]; void *__p[5]; } __u; } pthread_barrier_t;
#endif

#endif
