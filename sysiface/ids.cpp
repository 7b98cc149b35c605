#include "runtime/syscall.h"

using namespace vela;

VELA_EXPORT int getpid() { return (int)sys(__NR_getpid); }
VELA_EXPORT int getppid() { return (int)sys(__NR_getppid); }
VELA_EXPORT unsigned getuid() { return (unsigned)sys(__NR_getuid); }
VELA_EXPORT unsigned geteuid() { return (unsigned)sys(__NR_geteuid); }
VELA_EXPORT unsigned getgid() { return (unsigned)sys(__NR_getgid); }
VELA_EXPORT unsigned getegid() { return (unsigned)sys(__NR_getegid); }
