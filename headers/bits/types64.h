/* The large-file type names: the same types, as off_t and its relatives
 * are 64 bits already. */
#ifndef _BITS_TYPES64_H
#define _BITS_TYPES64_H

#include <bits/types.h>

typedef __vela_off_t off64_t;
typedef __vela_ino_t ino64_t;
typedef __vela_blkcnt_t blkcnt64_t;
typedef __vela_fsblkcnt_t fsblkcnt64_t;
typedef __vela_fsfilcnt_t fsfilcnt64_t;

#endif
