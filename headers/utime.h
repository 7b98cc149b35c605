/*
 * Declares utime and the access and modification times, in seconds, that it takes.
 */
#ifndef _UTIME_H
#define _UTIME_H

#include <features.h>
#include <bits/types.h>

__VELA_BEGIN_DECLS

#include <bits/time_t.h>

struct utimbuf {
	time_t actime;
	time_t modtime;
};

int __VELA_TIME64(utime, __utime64, (const char *, const struct utimbuf *));

__VELA_END_DECLS

#endif
