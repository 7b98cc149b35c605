/*
 * Gives the integer ranges of a target with 32-bit int and long, then the system limits when POSIX
 * or XSI names are selected. The unprefixed limits describe this system; the _POSIX_ and _XOPEN_
 * ones are the fixed minimums that a portable program may count on.
 */
#ifndef _LIMITS_H
#define _LIMITS_H

#include <features.h>

#define CHAR_BIT   8
#define SCHAR_MIN  (-128)
#define SCHAR_MAX  127
#define UCHAR_MAX  255
/* char is unsigned on PowerPC. */
#define CHAR_MIN   0
/* Must agree with UCHAR_MAX for as long as char is unsigned. */
#define CHAR_MAX   255
/* Four bytes is the longest UTF-8 sequence. */
#define MB_LEN_MAX 4
#define SHRT_MIN   (-1-0x7fff)
#define SHRT_MAX   0x7fff
#define USHRT_MAX  0xffff
/* Written as a subtraction because 0x80000000 does not fit in int and would have type unsigned
   int, which changes how comparisons behave. */
#define INT_MIN    (-1-0x7fffffff)
#define INT_MAX    0x7fffffff
#define UINT_MAX   0xffffffffU
/* The L suffix keeps the type long, though the value equals INT_MIN. */
#define LONG_MIN   (-1-0x7fffffffL)
#define LONG_MAX   0x7fffffffL
#define ULONG_MAX  0xffffffffUL
#define LLONG_MIN  (-1-0x7fffffffffffffffLL)
#define LLONG_MAX  0x7fffffffffffffffLL
#define ULLONG_MAX 0xffffffffffffffffULL

#if defined(_POSIX_C_SOURCE) || defined(_XOPEN_SOURCE)
#define SSIZE_MAX  LONG_MAX
/* Pipe writes of up to this many bytes are atomic; longer ones may interleave with other writers. */
#define PIPE_BUF   4096
/* Counts the terminating null, unlike NAME_MAX: a path has at most 4095 characters before it. */
#define PATH_MAX   4096
#define NAME_MAX   255
#define ARG_MAX    131072
#define LINE_MAX   4096
#define NGROUPS_MAX 32
#define IOV_MAX    1024
#define PAGESIZE   4096
#define PAGE_SIZE  PAGESIZE
#define HOST_NAME_MAX 255
#define LOGIN_NAME_MAX 256
#define TTY_NAME_MAX 32
#define TZNAME_MAX 6
#define SYMLOOP_MAX 40
#define FILESIZEBITS 64
/* The default nice value's offset, so nice values run from -20 to 19. */
#define NZERO      20
#define WORD_BIT   32
#define LONG_BIT   32
#define CHARCLASS_NAME_MAX 14
#define COLL_WEIGHTS_MAX 2
#define EXPR_NEST_MAX 32
#define RE_DUP_MAX 255
#define BC_BASE_MAX 99
#define BC_DIM_MAX 2048
#define BC_SCALE_MAX 99
#define BC_STRING_MAX 1000
#define NL_ARGMAX  9
#define NL_LANGMAX 32
#define NL_MSGMAX  32767
#define NL_SETMAX  255
#define NL_TEXTMAX 2048
#define NL_NMAX    16
#define PTHREAD_KEYS_MAX 128
#define PTHREAD_STACK_MIN 2048
#define PTHREAD_DESTRUCTOR_ITERATIONS 4
#define SEM_VALUE_MAX 0x7fffffff
#define SEM_NSEMS_MAX 256
#define DELAYTIMER_MAX 0x7fffffff
#define MQ_PRIO_MAX 32768
#define ATEXIT_MAX 0x7fffffff
/* Signals 35 to 64: 32 to 34 are kept by the library. */
#define RTSIG_MAX  30

#define _POSIX_AIO_LISTIO_MAX   2
#define _POSIX_AIO_MAX          1
#define _POSIX_ARG_MAX          4096
#define _POSIX_CHILD_MAX        25
/* In nanoseconds, so 20 ms. This one is an upper bound: a smaller clock resolution is better. */
#define _POSIX_CLOCKRES_MIN     20000000
#define _POSIX_DELAYTIMER_MAX   32
#define _POSIX_HOST_NAME_MAX    255
#define _POSIX_LINK_MAX         8
#define _POSIX_LOGIN_NAME_MAX   9
#define _POSIX_MAX_CANON        255
#define _POSIX_MAX_INPUT        255
#define _POSIX_MQ_OPEN_MAX      8
#define _POSIX_MQ_PRIO_MAX      32
#define _POSIX_NAME_MAX         14
#define _POSIX_NGROUPS_MAX      8
#define _POSIX_OPEN_MAX         20
#define _POSIX_PATH_MAX         256
#define _POSIX_PIPE_BUF         512
#define _POSIX_RE_DUP_MAX       255
#define _POSIX_RTSIG_MAX        8
#define _POSIX_SEM_NSEMS_MAX    256
#define _POSIX_SEM_VALUE_MAX    32767
#define _POSIX_SIGQUEUE_MAX     32
#define _POSIX_SSIZE_MAX        32767
#define _POSIX_SS_REPL_MAX      4
#define _POSIX_STREAM_MAX       8
#define _POSIX_SYMLINK_MAX      255
#define _POSIX_SYMLOOP_MAX      8
#define _POSIX_THREAD_DESTRUCTOR_ITERATIONS 4
#define _POSIX_THREAD_KEYS_MAX  128
#define _POSIX_THREAD_THREADS_MAX 64
#define _POSIX_TIMER_MAX        32
#define _POSIX_TTY_NAME_MAX     9
#define _POSIX_TZNAME_MAX       6
#define _POSIX2_BC_BASE_MAX     99
#define _POSIX2_BC_DIM_MAX      2048
#define _POSIX2_BC_SCALE_MAX    99
#define _POSIX2_BC_STRING_MAX   1000
#define _POSIX2_CHARCLASS_NAME_MAX 14
#define _POSIX2_COLL_WEIGHTS_MAX 2
#define _POSIX2_EXPR_NEST_MAX   32
#define _POSIX2_LINE_MAX        2048
#define _POSIX2_RE_DUP_MAX      255
#define _XOPEN_IOV_MAX          16
#define _XOPEN_NAME_MAX         255
#define _XOPEN_PATH_MAX         1024
#endif

#endif
