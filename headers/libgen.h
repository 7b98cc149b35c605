#ifndef _LIBGEN_H
#define _LIBGEN_H

#include <features.h>

__VELA_BEGIN_DECLS

char *dirname(char *);
/* The POSIX basename, which may modify its argument; <string.h> declares
 * the GNU one under _GNU_SOURCE. */
char *__xpg_basename(char *);
#define basename(p) __xpg_basename(p)

__VELA_END_DECLS

#endif
