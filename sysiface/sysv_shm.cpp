// System V shared memory, and ftok, which names any of the three kinds.
#include "runtime/kernel/ipc.h"
#include "sysiface/stat.h"
#include <fcntl.h>
#include <stdint.h>
#include <sys/ipc.h>
#include <sys/shm.h>

using namespace vela;

static_assert(offsetof(struct shmid_ds, shm_atime) == 48 && offsetof(struct shmid_ds, shm_segsz) == 76,
              "the kernel's shmid64_ds");

// A size past the largest signed one cannot be had; sent as SIZE_MAX the
// kernel says so (EINVAL) instead of reading it as a small negative.
VELA_EXPORT int shmget(key_t key, size_t size, int flags)
{
    if (size > PTRDIFF_MAX)
        size = SIZE_MAX;
    return (int)finish_syscall(ipc_call(kIpcShmget, key, size, flags));
}

// The multiplexer stores the address it attached through its third word.
VELA_EXPORT void *shmat(int id, const void *addr, int flags)
{
    unsigned long at;
    long r = ipc_call(kIpcShmat, id, flags, &at, addr);
    if (r)
        return (void *)finish_syscall(r);
    return (void *)at;
}

VELA_EXPORT int shmdt(const void *addr) { return (int)finish_syscall(ipc_call(kIpcShmdt, 0, 0, 0, addr)); }

VELA_EXPORT int shmctl(int id, int cmd, struct shmid_ds *buf)
{
    return (int)finish_syscall(ipc_call(kIpcShmctl, id, cmd | kIpc64, 0, buf));
}

VELA_EXPORT key_t ftok(const char *path, int id)
{
    struct stat st;
    if (finish_syscall(fstatat_into(AT_FDCWD, path, &st, 0)))
        return -1;
    return (key_t)((st.st_ino & 0xffff) | ((st.st_dev & 0xff) << 16) | ((unsigned)(id & 0xff) << 24));
}
