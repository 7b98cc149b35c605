// Mapping and unmapping.  A request that could only fail in the kernel in
// a less helpful way is refused here: an offset mmap2 cannot express, or
// a length whose end would pass the top of the address space.  Changes
// that could remove memory another thread's robust-list or barrier code is
// still writing wait until the mapping guard is clear.
#include "runtime/kernel/memory.h"
#include "threading/descriptor.h"
#include "threading/lock.h"
#include <errno.h>
#include <stdarg.h>
#include <stdint.h>

using namespace vela;

namespace {

constexpr uint64_t kMmap2Unit = 1u << kMmap2Shift;
// No mapping on this target is this long; refusing it early also keeps
// the length from wrapping in the kernel's page rounding.
constexpr size_t kMaxMappingLength = PTRDIFF_MAX;

} // namespace

VELA_EXPORT void *mmap(void *addr, size_t len, int prot, int flags, int fd, off_t off)
{
    if (((uint64_t)off & (kMmap2Unit - 1)) || (uint64_t)off >= kMmap2OffsetLimit)
        return (void *)set_errno(EINVAL);
    if (len >= kMaxMappingLength)
        return (void *)set_errno(ENOMEM);
    if (flags & MAP_FIXED)
        mapping_wait_clear();
    long r = map_memory(addr, len, prot, flags, fd, (uint64_t)off);
    // The kernel says EPERM when a security policy refuses the address it
    // picked itself; to the caller that is memory it could not have.
    if (r == -EPERM && !addr && (flags & MAP_ANONYMOUS) && !(flags & MAP_FIXED))
        r = -ENOMEM;
    return (void *)finish_syscall(r);
}

VELA_EXPORT int munmap(void *addr, size_t len)
{
    mapping_wait_clear();
    return (int)finish_syscall(sys(__NR_munmap, addr, len));
}

VELA_EXPORT void *mremap(void *old, size_t old_len, size_t new_len, int flags, ...)
{
    if (new_len >= kMaxMappingLength)
        return (void *)set_errno(ENOMEM);
    void *target = nullptr;
    if (flags & MREMAP_FIXED) {
        va_list ap;
        va_start(ap, flags);
        target = va_arg(ap, void *);
        va_end(ap);
        mapping_wait_clear();
    }
    return (void *)finish_syscall(sys(__NR_mremap, old, old_len, new_len, flags, target));
}

// The kernel wants a page-aligned start; POSIX lets the caller name any
// byte range, which covers the pages it touches.
VELA_EXPORT int mprotect(void *addr, size_t len, int prot)
{
    size_t page = libc.page_size;
    uintptr_t start = (uintptr_t)addr & -page;
    uintptr_t end = ((uintptr_t)addr + len + page - 1) & -page;
    return (int)finish_syscall(sys(__NR_mprotect, start, end - start, prot));
}
