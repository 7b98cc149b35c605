// membarrier.  A kernel without the private expedited command (older
// kernels, and user-mode emulators) gets it emulated by signalling every
// other thread: entering a signal handler is a full barrier in that
// thread.
#include "runtime/syscall.h"
#include "threading/all_threads.h"
#include "threading/thread.h"
#include <sys/membarrier.h>

using namespace vela;

VELA_EXPORT int membarrier(int cmd, unsigned flags)
{
    long r = sys(__NR_membarrier, cmd, flags);
    if (r && cmd == MEMBARRIER_CMD_PRIVATE_EXPEDITED && !flags) {
        KernelSigset old;
        block_signals(kApplicationSignals, &old);
        thread_list_lock();
        barrier_in_other_threads();
        thread_list_unlock();
        restore_signals(&old);
        return 0;
    }
    return (int)finish_syscall(r);
}
