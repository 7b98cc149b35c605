#include "runtime/syscall.h"

VELA_EXPORT [[noreturn]] void _Exit(int status)
{
    vela::sys(__NR_exit_group, status);
    for (;;)
        vela::sys(__NR_exit, status);
}
VELA_ALIAS(_Exit, _exit);
