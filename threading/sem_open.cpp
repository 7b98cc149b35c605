// Named semaphores: a 16-byte semaphore in a file under /dev/shm, mapped
// shared.  The file is written complete under a temporary name and then
// linked to its real one, so that no process ever maps a half-made
// semaphore.  A process maps each file once: a table, keyed by inode,
// counts the opens of each mapping.
#include "threading/sync.h"
#include "threading/shm_name.h"
#include "alloc/private.h"
#include "runtime/kernel/files.h"
#include "runtime/kernel/memory.h"
#include "runtime/syscall.h"
#include <errno.h>
#include <limits.h>
#include <stdarg.h>
#include <unistd.h>

namespace vela {

struct NamedSem {
    uint64_t ino;
    Sem *addr;
    int refs;
};
static_assert(sizeof(NamedSem) == 16);

static Sem *const kSlotReserved = reinterpret_cast<Sem *>(~uintptr_t(0));
constexpr int kOpenMax = 0x7fffffff;
constexpr unsigned kSemModeMask = 0666;
constexpr int kSemOpenFlags = O_RDWR | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK;

static volatile int table_lock;
static NamedSem *table;

// Maps an open semaphore file; closes it.  The address or a negative error.
static long map_sem_file(long fd, uint64_t *ino)
{
    KernelStat64 st;
    long r = sys(__NR_fstat64, fd, &st);
    if (!r) {
        *ino = st.ino;
        r = map_memory(nullptr, sizeof(Sem), PROT_READ | PROT_WRITE, MAP_SHARED, (int)fd, 0);
    }
    sys(__NR_close, fd);
    return r;
}

// "/dev/shm/tmp-" and the decimal nanoseconds of now.
static void temporary_name(char *buf)
{
    constexpr char kPrefix[] = "/dev/shm/tmp-";
    Time64 now = {};
    clock_read(CLOCK_REALTIME, &now);
    size_t i = 0;
    for (; kPrefix[i]; i++)
        buf[i] = kPrefix[i];
    char digits[12];
    int n = 0;
    unsigned v = (unsigned)now.nsec;
    do
        digits[n++] = (char)('0' + v % 10);
    while (v /= 10);
    while (n)
        buf[i++] = digits[--n];
    buf[i] = 0;
}

// Creates the semaphore file at `path`, written in full before it
// appears under that name.  The mapping, or a negative error (-EEXIST when
// another process linked the name first).
static long create_sem_file(const char *path, unsigned mode, const Sem &init, uint64_t *ino)
{
    char tmp[kShmPathMax];
    long fd;
    do {
        temporary_name(tmp);
        fd = open_file(AT_FDCWD, tmp, kSemOpenFlags | O_CREAT | O_EXCL, mode);
    } while (fd == -EEXIST);
    if (fd < 0)
        return fd;
    long r = sys(__NR_write, fd, &init, sizeof init);
    if (r >= 0 && r != (long)sizeof init)
        r = -ENOSPC;
    if (r < 0) {
        sys(__NR_close, fd);
        sys(__NR_unlinkat, AT_FDCWD, tmp, 0);
        return r;
    }
    long addr = map_sem_file(fd, ino);
    long linked = is_error(addr) ? addr : sys(__NR_linkat, AT_FDCWD, tmp, AT_FDCWD, path, 0);
    sys(__NR_unlinkat, AT_FDCWD, tmp, 0);
    if (linked) {
        if (!is_error(addr))
            sys(__NR_munmap, addr, sizeof(Sem));
        return linked;
    }
    return addr;
}

static long open_sem(const char *path, int flags, va_list ap, uint64_t *ino)
{
    constexpr int kCreateNew = O_CREAT | O_EXCL;
    if ((flags & kCreateNew) == kCreateNew && !sys(__NR_faccessat, AT_FDCWD, path, F_OK))
        return -EEXIST;
    bool have_init = false;
    unsigned mode = 0;
    Sem init = {};
    for (;;) {
        if ((flags & kCreateNew) != kCreateNew) {
            long fd = open_file(AT_FDCWD, path, kSemOpenFlags, 0);
            if (fd >= 0)
                return map_sem_file(fd, ino);
            if (fd != -ENOENT)
                return fd;
        }
        if (!(flags & O_CREAT))
            return -ENOENT;
        if (!have_init) {
            mode = va_arg(ap, unsigned) & kSemModeMask;
            unsigned value = va_arg(ap, unsigned);
            if (value > (unsigned)SEM_VALUE_MAX)
                return -EINVAL;
            init.value = (int)value;
            have_init = true;
        }
        long r = create_sem_file(path, mode, init, ino);
        if (r != -EEXIST || (flags & O_EXCL))
            return r;
        // Someone else created it meanwhile: open theirs.
    }
}

static void free_slot(int slot)
{
    LockGuard g(&table_lock);
    table[slot].addr = nullptr;
}

} // namespace vela

using namespace vela;

VELA_EXPORT sem_t *sem_open(const char *name, int flags, ...)
{
    char path[kShmPathMax];
    if (int e = shm_path(name, path)) {
        set_errno(e);
        return SEM_FAILED;
    }
    int slot = -1;
    {
        LockGuard g(&table_lock);
        if (!table && !(table = static_cast<NamedSem *>(private_calloc(SEM_NSEMS_MAX, sizeof(NamedSem))))) {
            set_errno(ENOMEM);
            return SEM_FAILED;
        }
        long opens = 0;
        for (int i = 0; i < SEM_NSEMS_MAX; i++) {
            opens += table[i].refs;
            if (slot < 0 && !table[i].addr)
                slot = i;
        }
        if (opens >= kOpenMax || slot < 0) {
            set_errno(EMFILE);
            return SEM_FAILED;
        }
        table[slot].addr = kSlotReserved;
    }

    Thread *td = self();
    uint8_t cancel_state = td->cancel_disable;
    td->cancel_disable = kCancelDisabled;
    va_list ap;
    va_start(ap, flags);
    uint64_t ino = 0;
    long r = open_sem(path, flags & (O_CREAT | O_EXCL), ap, &ino);
    va_end(ap);
    td->cancel_disable = cancel_state;
    if (is_error(r)) {
        free_slot(slot);
        set_errno((int)-r);
        return SEM_FAILED;
    }

    Sem *s = reinterpret_cast<Sem *>(r);
    {
        LockGuard g(&table_lock);
        for (int i = 0; i < SEM_NSEMS_MAX; i++) {
            if (i != slot && table[i].refs && table[i].ino == ino) {
                // Already mapped here: one mapping per file and process.
                sys(__NR_munmap, s, sizeof(Sem));
                table[slot].addr = nullptr;
                slot = i;
                s = table[i].addr;
                break;
            }
        }
        table[slot].refs++;
        table[slot].addr = s;
        table[slot].ino = ino;
    }
    return reinterpret_cast<sem_t *>(s);
}

// An address sem_open did not return is refused with EINVAL.
VELA_EXPORT int sem_close(sem_t *sem)
{
    Sem *s = as_sem(sem);
    bool unmap = false;
    {
        LockGuard g(&table_lock);
        int i = 0;
        while (table && i < SEM_NSEMS_MAX && !(table[i].refs && table[i].addr == s))
            i++;
        if (!table || i == SEM_NSEMS_MAX)
            return (int)set_errno(EINVAL);
        if (!--table[i].refs) {
            table[i].addr = nullptr;
            unmap = true;
        }
    }
    if (unmap)
        sys(__NR_munmap, s, sizeof(Sem));
    return 0;
}

VELA_EXPORT int sem_unlink(const char *name)
{
    char path[kShmPathMax];
    if (int e = shm_path(name, path))
        return (int)set_errno(e);
    return (int)finish_syscall(sys(__NR_unlinkat, AT_FDCWD, path, 0));
}
