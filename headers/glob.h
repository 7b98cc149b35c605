/*
 * Declares path name expansion into a glob_t that the caller owns. A call to glob fills the
 * record, GLOB_APPEND adds to an earlier result, and globfree releases what was allocated.
 */
#ifndef _GLOB_H
#define _GLOB_H

#include <features.h>

__VELA_BEGIN_DECLS

#include <bits/size_t.h>

typedef struct {
	size_t gl_pathc;
	char **gl_pathv;
	/* Number of null slots kept at the front of gl_pathv, read when GLOB_DOOFFS is set; gl_pathc
	   does not count them. */
	size_t gl_offs;
	int __dummy1;
	void *__dummy2[5];
} glob_t;

#define GLOB_ERR      0x01
#define GLOB_MARK     0x02
#define GLOB_NOSORT   0x04
#define GLOB_DOOFFS   0x08
#define GLOB_NOCHECK  0x10
#define GLOB_APPEND   0x20
#define GLOB_NOESCAPE 0x40
#define GLOB_PERIOD   0x80
#define GLOB_BRACE       0x0400  /* {a,b} alternatives, expanded before matching */
#define GLOB_NOMAGIC     0x0800  /* GLOB_NOCHECK for patterns without wildcards */
#define GLOB_TILDE       0x1000
#define GLOB_ONLYDIR     0x2000  /* only directories are wanted (a hint) */
#define GLOB_TILDE_CHECK 0x4000

#define GLOB_NOSPACE 1
#define GLOB_ABORTED 2
#define GLOB_NOMATCH 3
#define GLOB_NOSYS   4
#define GLOB_ABEND   GLOB_ABORTED

int glob(const char *__VELA_RESTRICT, int, int (*)(const char *, int), glob_t *__VELA_RESTRICT);
void globfree(glob_t *);

#ifdef __VELA_LFS64_NAMES
# define glob64 glob
# define globfree64 globfree
typedef glob_t glob64_t;
#endif

__VELA_END_DECLS

#endif
