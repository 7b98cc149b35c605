/* The capability system calls, with the kernel's header and data records. */
#ifndef _SYS_CAPABILITY_H
#define _SYS_CAPABILITY_H

#include <features.h>
#include <stdint.h>

__VELA_BEGIN_DECLS

#define _LINUX_CAPABILITY_VERSION_1 0x19980330
#define _LINUX_CAPABILITY_U32S_1    1
#define _LINUX_CAPABILITY_VERSION_2 0x20071026
#define _LINUX_CAPABILITY_U32S_2    2
#define _LINUX_CAPABILITY_VERSION_3 0x20080522
#define _LINUX_CAPABILITY_U32S_3    2

typedef struct __user_cap_header_struct {
	/* Selects the record layout: the caller supplies one data record for version 1 and two for
	   versions 2 and 3. */
	uint32_t version;
	int pid;
} *cap_user_header_t;

typedef struct __user_cap_data_struct {
	/* Each mask covers 32 capabilities, so capability 40 is bit 8 of the second record. */
	uint32_t effective;
	uint32_t permitted;
	uint32_t inheritable;
} *cap_user_data_t;

int capget(cap_user_header_t, cap_user_data_t);
int capset(cap_user_header_t, const cap_user_data_t);

__VELA_END_DECLS

#endif
