// The debugger interface: a debugger reads the module list through the
// record that _dl_debug_addr names (or the program's DT_DEBUG entry) and
// sets a breakpoint on _dl_debug_state, which the loader calls whenever the
// list changes.

#include "loader/dso.h"

extern "C" {
VELA_PUBLIC vela::DebugRecord *_dl_debug_addr = &vela::debug_record;
}

VELA_EXPORT void _dl_debug_state()
{
    // Kept as a real, distinct function with a body the optimiser cannot
    // merge with another empty function.
    __asm__ __volatile__("" ::: "memory");
}
