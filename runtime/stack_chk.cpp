#include "runtime/base.h"

// A smashed stack: nothing of the program can be trusted, so nothing is
// printed and no handler runs.
VELA_EXPORT [[noreturn]] void __stack_chk_fail()
{
    vela::crash();
}
