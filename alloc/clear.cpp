// Clearing for calloc, and the library's private calloc.
#include "alloc/heap.h"
#include "runtime/syscall.h"
#include <errno.h>

namespace vela {
namespace heap {
namespace {

// Granularity of the zero-page skip, fixed whatever the page size.
constexpr size_t kZeroBlock = 4096;

inline bool unit_is_zero(const unsigned char *u)
{
    const uint32_t *w = (const uint32_t *)u;
    return !(w[0] | w[1] | w[2] | w[3]);
}

} // namespace

// A block that came straight from a new anonymous mapping is zero already:
// a large block, or a single-slot mapping made smaller than its class (the
// release policy always gives such groups back on free, so they are never
// reused).  Otherwise the block is cleared from its end in 4096-byte
// blocks, and a block that already reads as zero is not written, so fresh
// pages of a large block are never dirtied.
void clear_block(void *ptr, size_t n, bool may_be_fresh)
{
    unsigned char *p = (unsigned char *)ptr;
    if (may_be_fresh) {
        const Descriptor *g = descriptor_of(p);
        int sc = g->sizeclass;
        if (sc == kLargeClass || (sc < kClasses && stride_of(g) < kUnit * kClassUnits[sc]))
            return;
    }
    if (n < kZeroBlock) {
        __builtin_memset(p, 0, n);
        return;
    }
    unsigned char *q = (unsigned char *)((uintptr_t)(p + n) & -kZeroBlock);
    __builtin_memset(q, 0, (size_t)(p + n - q));
    while ((size_t)(q - p) >= kZeroBlock) {
        unsigned char *block = q - kZeroBlock;
        for (unsigned char *u = q - kUnit; u >= block; u -= kUnit)
            if (!unit_is_zero(u)) {
                __builtin_memset(block, 0, (size_t)(u + kUnit - block));
                break;
            }
        q = block;
    }
    __builtin_memset(p, 0, (size_t)(q - p));
}

} // namespace heap

void *private_calloc(size_t count, size_t size)
{
    if (size && count > (size_t)-1 / size) {
        set_errno(ENOMEM);
        return nullptr;
    }
    size_t n = count * size;
    void *p = private_malloc(n);
    if (p)
        heap::clear_block(p, n, true);
    return p;
}

} // namespace vela
