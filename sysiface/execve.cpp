// execve and execv.
#include "runtime/syscall.h"
#include <unistd.h>

extern "C" char **__environ;

VELA_EXPORT int execve(const char *path, char *const argv[], char *const envp[])
{
    // A successful call replaces the program and does not come back, so a result reaching
    // finish_syscall is a failure.
    return (int)vela::finish_syscall(vela::sys(__NR_execve, path, argv, envp));
}

VELA_EXPORT int execv(const char *path, char *const argv[]) { return execve(path, argv, __environ); }
