/*
 * Declares reboot and the command values that select restart, halt, power-off, suspend, kexec or
 * the handling of Ctrl-Alt-Del.
 */
#ifndef _SYS_REBOOT_H
#define _SYS_REBOOT_H

#include <features.h>

__VELA_BEGIN_DECLS

#define RB_AUTOBOOT     0x01234567
#define RB_HALT_SYSTEM  0xcdef0123
#define RB_ENABLE_CAD   0x89abcdef
#define RB_DISABLE_CAD  0
#define RB_POWER_OFF    0x4321fedc
#define RB_SW_SUSPEND   0xd000fce2
#define RB_KEXEC        0x45584543

int reboot(int);

__VELA_END_DECLS

#endif
