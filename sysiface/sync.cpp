/*
 * Flushes cached file data through single system calls; fsync and fdatasync are cancellation
 * points, sync and syncfs are not.
 */
#include "runtime/syscall.h"
#include <unistd.h>

using namespace vela;

VELA_EXPORT int fsync(int fd) { return (int)finish_syscall(sys_cp(__NR_fsync, fd)); }
VELA_EXPORT int fdatasync(int fd) { return (int)finish_syscall(sys_cp(__NR_fdatasync, fd)); }
VELA_EXPORT void sync() { sys(__NR_sync); }
VELA_EXPORT int syncfs(int fd) { return (int)finish_syscall(sys(__NR_syncfs, fd)); }
