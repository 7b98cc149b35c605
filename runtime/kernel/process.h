// Ending the process at the kernel edge.
#pragma once

#include "runtime/syscall.h"

namespace vela __attribute__((visibility("hidden"))) {

// exit_group; should it ever return, the single-thread exit, for ever.
[[noreturn]] inline void exit_process(int status)
{
    sys(__NR_exit_group, status);
    for (;;)
        sys(__NR_exit, status);
}

} // namespace vela
