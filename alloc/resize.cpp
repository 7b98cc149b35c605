// The core of realloc.
#include "alloc/heap.h"
#include "runtime/syscall.h"
#include <errno.h>

namespace vela {
namespace heap {
namespace {

// A lone block in a mapping of its own (a large block, or a single slot
// of a class) resized by remapping: for n of the same class or a larger
// one (a class whose slot the mapping still fits in, or a large block),
// the mapping grows with mremap, a quarter more than it needs at least,
// so that a block grown a little at a time is remapped only now and then;
// a mapping with at most a quarter to spare is kept as it is.  The block
// keeps its offset in the mapping.  Null when n is for another path or
// mremap fails.
void *remap_lone(unsigned char *p, const Slot &b, size_t n)
{
    Descriptor *g = b.g;
    int sc = g->sizeclass;
    int tc = n >= kMapThreshold ? kLargeClass : class_of(n);
    if (tc < sc)
        return nullptr;
    size_t base = (size_t)(p - b.start);
    size_t needed = (n + base + kLargeOverhead + kBlock - 1) & -kBlock;
    size_t len = (size_t)g->maplen * kBlock;
    // A slot spans its whole mapping: it must not outgrow its class.
    size_t limit = tc < kClasses ? (kUnit * kClassUnits[tc] + kUnit) & -kBlock : kSizeLimit;
    if (needed > limit)
        return nullptr;
    size_t want = len;
    if (needed > len || len - needed > len / 4) {
        want = (len + len / 4 + kBlock - 1) & -kBlock;
        if (want < needed || needed < len)
            want = needed;
        if (want > limit)
            want = limit;
    }
    if (sc < kClasses) {
        // The group leaves its class's list (it is full: dropping it is
        // what the next allocation would do) and may change class.
        take_lock();
        if (g->next)
            remove(&ctx.active[sc], g);
        drop_lock();
    }
    long r = (long)(uintptr_t)g->mem;
    if (want != len) {
        r = sys(__NR_mremap, g->mem, len, want, MREMAP_MAYMOVE);
        if (is_error(r))
            return nullptr;
    }
    if (tc != sc) {
        take_lock();
        ctx.usage[sc]--;
        if (tc < kClasses)
            ctx.usage[tc]++;
        g->sizeclass = tc;
        drop_lock();
    }
    g->mem = (Group *)r;
    g->maplen = want / kBlock;
    p = g->mem->storage + base;
    unsigned char *end = (unsigned char *)r + want - kHeaderBytes;
    *end = 0;
    record_size(p, end, n);
    return p;
}

} // namespace
} // namespace heap

// A block grows in place up to its slot's room and shrinks in place
// unless it would fit a class two or more below its own; a block alone in
// a mapping is resized with mremap; anything else moves to a new block.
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
    if (sc >= kClasses && sc != kLargeClass)
        heap::crash();
    if (!g->last_idx && g->maplen) {
        if (void *q = remap_lone(p, b, n))
            return q;
    }
    void *fresh = allocate(n);
    if (!fresh)
        return nullptr;
    __builtin_memcpy(fresh, p, n < old ? n : old);
    private_free(p);
    return fresh;
}

} // namespace vela
