// The wait family: every form is a cancellable wait4 or waitid.
#include "runtime/syscall.h"
#include "sysiface/rusage.h"
#include <sys/wait.h>

using namespace vela;

VELA_EXPORT pid_t __wait4_time64(pid_t pid, int *status, int options, struct rusage *ru)
{
    long r = sys_cp(__NR_wait4, pid, status, options, ru ? kernel_rusage(ru) : nullptr);
    // Only a positive result, a child's pid, comes with usage to convert. With WNOHANG a 0 means
    // no child has changed state, and widening then would work on bytes the kernel never wrote.
    if (r > 0 && ru)
        widen_rusage(ru);
    return (pid_t)finish_syscall(r);
}

VELA_EXPORT pid_t __wait3_time64(int *status, int options, struct rusage *ru)
{
    return __wait4_time64(-1, status, options, ru);
}

VELA_EXPORT pid_t waitpid(pid_t pid, int *status, int options)
{
    return (pid_t)finish_syscall(sys_cp(__NR_wait4, pid, status, options, nullptr));
}

VELA_EXPORT pid_t wait(int *status) { return waitpid(-1, status, 0); }

VELA_EXPORT int waitid(idtype_t type, id_t id, siginfo_t *info, int options)
{
    // The raw call takes a fifth argument for resource usage, which the public function lacks,
    // hence the null.
    return (int)finish_syscall(sys_cp(__NR_waitid, type, id, info, options, nullptr));
}
