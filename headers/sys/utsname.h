/*
 * Declares uname, which fills the caller's structure with null-terminated strings describing the
 * system and machine.
 */
#ifndef _SYS_UTSNAME_H
#define _SYS_UTSNAME_H

#include <features.h>

__VELA_BEGIN_DECLS

/* The kernel's new_utsname: six fields of 65 bytes. */
#define _UTSNAME_LENGTH 65
struct utsname {
	char sysname[_UTSNAME_LENGTH];
	char nodename[_UTSNAME_LENGTH];
	char release[_UTSNAME_LENGTH];
	char version[_UTSNAME_LENGTH];
	char machine[_UTSNAME_LENGTH];
#if defined(_GNU_SOURCE)
	char domainname[_UTSNAME_LENGTH];
#else
	/* Only the name changes without _GNU_SOURCE; the structure stays 6 * 65 = 390 bytes. */
	char __domainname[_UTSNAME_LENGTH];
#endif
};

int uname(struct utsname *);

__VELA_END_DECLS

#endif
