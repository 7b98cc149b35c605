/*
 * Declares ulimit, which gets or sets the file size limit.
 */
#ifndef _ULIMIT_H
#define _ULIMIT_H

#include <features.h>

__VELA_BEGIN_DECLS

#define UL_GETFSIZE 1
#define UL_SETFSIZE 2

long ulimit(int, ...);

__VELA_END_DECLS

#endif
