// pause: waits for a signal; a cancellation point.
#include "runtime/syscall.h"
#include <unistd.h>

using namespace vela;

VELA_EXPORT int pause() { return (int)finish_syscall(sys_cp(__NR_pause)); }
