#ifndef _SYS_AUXV_H
#define _SYS_AUXV_H

#include <features.h>
#include <elf.h>

__VELA_BEGIN_DECLS

/* The AT_* keys are those of <elf.h>. */

unsigned long getauxval(unsigned long);

__VELA_END_DECLS

#endif
