/*
 * Declares calls that set the filesystem user and group IDs.
 */
#ifndef _SYS_FSUID_H
#define _SYS_FSUID_H

#include <features.h>
#include <bits/types.h>

__VELA_BEGIN_DECLS

int setfsuid(__vela_uid_t);
int setfsgid(__vela_gid_t);

__VELA_END_DECLS

#endif
