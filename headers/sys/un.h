/*
 * Defines the address of a Unix-domain socket, whose path is held in the structure itself.
 */
#ifndef _SYS_UN_H
#define _SYS_UN_H

#include <features.h>
#include <bits/types.h>

__VELA_BEGIN_DECLS

#include <bits/sa_family_t.h>

struct sockaddr_un {
	sa_family_t sun_family;
	char sun_path[108];
};

#if defined(_DEFAULT_SOURCE)
/* Leaves out the terminating null: with a two-byte family, "/tmp/s" gives 2 + 6 = 8. */
# define SUN_LEN(s) ((__SIZE_TYPE__)(((struct sockaddr_un *)0)->sun_path) + __builtin_strlen((s)->sun_path))
#endif

__VELA_END_DECLS

#endif
