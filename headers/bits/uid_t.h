/* uid_t and gid_t, for every header that defines them. */
#ifndef _VELA_UID_T
#define _VELA_UID_T
#include <bits/types.h>
typedef __vela_uid_t uid_t;
typedef __vela_gid_t gid_t;
#endif
