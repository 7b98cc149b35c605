// The rest of the mapping group: synchronising, advice, locking, residency.
#include "runtime/kernel/memory.h"
#include <errno.h>

using namespace vela;

// msync may wait for the disk: a cancellation point.
VELA_EXPORT int msync(void *addr, size_t len, int flags)
{
    return (int)finish_syscall(sys_cp(__NR_msync, addr, len, flags));
}

VELA_EXPORT int madvise(void *addr, size_t len, int advice)
{
    return (int)finish_syscall(sys(__NR_madvise, addr, len, advice));
}

// POSIX_MADV_DONTNEED is a hint that the data may still be wanted; the
// kernel's MADV_DONTNEED of the same number throws private pages away, so
// it is not passed on.  The error number is returned, errno left alone.
VELA_EXPORT int posix_madvise(void *addr, size_t len, int advice)
{
    if (advice == POSIX_MADV_DONTNEED)
        return 0;
    return (int)-sys(__NR_madvise, addr, len, advice);
}

VELA_EXPORT int mincore(void *addr, size_t len, unsigned char *vec)
{
    return (int)finish_syscall(sys(__NR_mincore, addr, len, vec));
}

VELA_EXPORT int mlock(const void *addr, size_t len) { return (int)finish_syscall(sys(__NR_mlock, addr, len)); }
VELA_EXPORT int munlock(const void *addr, size_t len) { return (int)finish_syscall(sys(__NR_munlock, addr, len)); }
VELA_EXPORT int mlockall(int flags) { return (int)finish_syscall(sys(__NR_mlockall, flags)); }
VELA_EXPORT int munlockall() { return (int)finish_syscall(sys(__NR_munlockall)); }

VELA_EXPORT int mlock2(const void *addr, size_t len, unsigned flags)
{
    long r = sys(__NR_mlock2, addr, len, flags);
    // Without flags mlock2 is mlock, which older kernels have.
    if (r == -ENOSYS && !flags)
        r = sys(__NR_mlock, addr, len);
    return (int)finish_syscall(r);
}

VELA_EXPORT int remap_file_pages(void *addr, size_t size, int prot, size_t pgoff, int flags)
{
    return (int)finish_syscall(sys(__NR_remap_file_pages, addr, size, prot, pgoff, flags));
}

VELA_EXPORT int memfd_create(const char *name, unsigned flags)
{
    return (int)finish_syscall(sys(__NR_memfd_create, name, flags));
}

VELA_EXPORT int pkey_alloc(unsigned flags, unsigned access)
{
    return (int)finish_syscall(sys(__NR_pkey_alloc, flags, access));
}
VELA_EXPORT int pkey_free(int key) { return (int)finish_syscall(sys(__NR_pkey_free, key)); }
VELA_EXPORT int pkey_mprotect(void *addr, size_t len, int prot, int key)
{
    return (int)finish_syscall(sys(__NR_pkey_mprotect, addr, len, prot, key));
}
