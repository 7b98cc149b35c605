// The core of aligned_alloc.
#include "alloc/heap.h"
#include "runtime/syscall.h"
#include <errno.h>

namespace vela {
namespace heap {

// Over-allocates by the alignment and moves the pointer up inside the
// slot.  The slot header at the new pointer is complete and the slot start
// carries an offset marker, so free needs no record of the alignment.
void *aligned_allocate(size_t align, size_t n)
{
    if (align & (align - 1)) {
        set_errno(EINVAL);
        return nullptr;
    }
    if (n > (size_t)-1 - align || (malloc_was_replaced() && !aligned_alloc_replaced)) {
        set_errno(ENOMEM);
        return nullptr;
    }
    if (align <= kUnit)
        align = kUnit;
    size_t want = n + align - kUnit;
    if (want >= kSizeLimit) {
        set_errno(ENOMEM);
        return nullptr;
    }
    unsigned char *p = (unsigned char *)allocate(want);
    if (!p)
        return nullptr;
    Slot b = slot_of(p);
    Descriptor *g = b.g;
    int idx = b.idx;
    size_t adj = -(uintptr_t)p & (align - 1);
    if (!adj) {
        record_size(p, b.end, n);
        return p;
    }
    p += adj;
    uint32_t offset = (uint32_t)((p - g->mem->storage) / kUnit);
    if (offset <= 0xFFFF) {
        store16(p - 2, offset);
        p[-4] = 0;
    } else {
        // Only a large mapping aligned beyond 1 MiB gets here.
        store16(p - 2, 0);
        store32(p - 8, offset);
        p[-4] = 1;
    }
    p[-3] = (unsigned char)idx;
    record_size(p, b.end, n);
    store16(b.start - 2, (unsigned)((p - b.start) / kUnit));
    b.start[-3] = kOffsetMarker;
    return p;
}

} // namespace heap
} // namespace vela
