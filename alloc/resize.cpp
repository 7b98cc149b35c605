// The core of realloc.
#include "alloc/heap.h"
#include "runtime/syscall.h"
#include <errno.h>

namespace vela {

// A block grows in place up to its slot's room and shrinks in place
// unless it would fit a class two or more below its own; a large block is
// resized with mremap; anything else moves to a new block.
void *private_realloc(void *ptr, size_t n)
{
    using namespace heap;
    if (!ptr)
        return private_malloc(n);
    if (n >= kSizeLimit) {
        set_errno(ENOMEM);
        return nullptr;
    }
    unsigned char *p = (unsigned char *)ptr;
    Slot b = slot_of(p);
    Descriptor *g = b.g;
    size_t old = requested_size(p, b);
    size_t room = (size_t)(b.end - p);
    int sc = g->sizeclass;
    if (n <= room && n < kMapThreshold && class_of(n) + 1 >= sc) {
        record_size(p, b.end, n);
        return p;
    }
    if (sc >= kClasses && n >= kMapThreshold) {
        if (sc != kLargeClass)
            heap::crash();
        size_t base = (size_t)(p - b.start);
        size_t needed = (n + base + kLargeOverhead + kBlock - 1) & -kBlock;
        size_t len = (size_t)g->maplen * kBlock;
        long r = (long)(uintptr_t)g->mem;
        if (needed != len)
            r = sys(__NR_mremap, g->mem, len, needed, MREMAP_MAYMOVE);
        if (!is_error(r)) {
            g->mem = (Group *)r;
            g->maplen = needed / kBlock;
            p = g->mem->storage + base;
            unsigned char *end = (unsigned char *)r + needed - kHeaderBytes;
            *end = 0;
            record_size(p, end, n);
            return p;
        }
    }
    void *fresh = allocate(n);
    if (!fresh)
        return nullptr;
    __builtin_memcpy(fresh, p, n < old ? n : old);
    private_free(p);
    return fresh;
}

} // namespace vela
