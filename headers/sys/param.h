/*
 * Collects traditional BSD limits with bit-array and rounding macros, whose arguments may be
 * evaluated more than once.
 */
#ifndef _SYS_PARAM_H
#define _SYS_PARAM_H

#include <features.h>
#include <limits.h>
#include <endian.h>
#include <sys/types.h>

#define MAXSYMLINKS 20
#define MAXHOSTNAMELEN 64
#define MAXNAMLEN 255
#define MAXPATHLEN 4096
#define NOFILE 256
#define NCARGS 131072
#define NGROUPS 32
#define CANBSIZE 255
#define HZ 100
#define DEV_BSIZE 512
#define EXEC_PAGESIZE 4096
#define NBBY 8

/* For i = 10 this sets bit 2 of a[1]. */
#define setbit(a, i) ((a)[(i) / NBBY] |= 1 << ((i) % NBBY))
#define clrbit(a, i) ((a)[(i) / NBBY] &= ~(1 << ((i) % NBBY)))
#define isset(a, i)  ((a)[(i) / NBBY] & (1 << ((i) % NBBY)))
#define isclr(a, i)  (((a)[(i) / NBBY] & (1 << ((i) % NBBY))) == 0)

#define howmany(x, y)  (((x) + ((y) - 1)) / (y))
/* roundup(10, 4) computes 13 / 4 * 4 = 12. */
#define roundup(x, y)  ((((x) + ((y) - 1)) / (y)) * (y))
#define rounddown(x, y) (((x) / (y)) * (y))
/* Zero passes this test too. */
#define powerof2(x)    ((((x) - 1) & (x)) == 0)
#define MIN(a, b) (((a) < (b)) ? (a) : (b))
#define MAX(a, b) (((a) > (b)) ? (a) : (b))

#endif
