// Process identity and groups.
#include "runtime/syscall.h"
#include <unistd.h>

using namespace vela;

// The calls returned straight from sys have no failure to report; those that can fail go through
// finish_syscall.
VELA_EXPORT pid_t getpid() { return (pid_t)sys(__NR_getpid); }
VELA_EXPORT pid_t getppid() { return (pid_t)sys(__NR_getppid); }
VELA_EXPORT uid_t getuid() { return (uid_t)sys(__NR_getuid); }
VELA_EXPORT uid_t geteuid() { return (uid_t)sys(__NR_geteuid); }
VELA_EXPORT gid_t getgid() { return (gid_t)sys(__NR_getgid); }
VELA_EXPORT gid_t getegid() { return (gid_t)sys(__NR_getegid); }
VELA_EXPORT pid_t gettid() { return (pid_t)sys(__NR_gettid); }
// With n 0 the kernel returns the number of groups and leaves list untouched.
VELA_EXPORT int getgroups(int n, gid_t *list) { return (int)finish_syscall(sys(__NR_getgroups, n, list)); }
VELA_EXPORT pid_t getpgid(pid_t p) { return (pid_t)finish_syscall(sys(__NR_getpgid, p)); }
// Process 0 means the caller, which always exists, so no error check is needed.
VELA_EXPORT pid_t getpgrp() { return (pid_t)sys(__NR_getpgid, 0); }
VELA_EXPORT pid_t getsid(pid_t p) { return (pid_t)finish_syscall(sys(__NR_getsid, p)); }
VELA_EXPORT int setpgid(pid_t p, pid_t g) { return (int)finish_syscall(sys(__NR_setpgid, p, g)); }
// Both zeros mean the caller: it moves into a group numbered by its own pid.
VELA_EXPORT pid_t setpgrp() { return (pid_t)finish_syscall(sys(__NR_setpgid, 0, 0)); }
VELA_EXPORT pid_t setsid() { return (pid_t)finish_syscall(sys(__NR_setsid)); }
