// The loader's memory donation.
#include "alloc/heap.h"

namespace vela {

// Carves [start, end) into single-slot groups of every fourth class from
// the top (47, 43, ..., 3), largest first, each class at most once.  Each
// group's one slot starts out freed; the groups are never released.
void malloc_donate(char *start, char *end)
{
    using namespace heap;
    __builtin_memset(start, 0, (size_t)(end - start));
    uintptr_t a = ((uintptr_t)start + kUnit - 1) & -kUnit;
    uintptr_t b = (uintptr_t)end & -kUnit;
    take_lock();
    for (int sc = 47; sc >= 3 && b > a; sc -= 4) {
        size_t size = kUnit * kClassUnits[sc];
        if (b - a < size + kUnit)
            continue;
        Descriptor *m = obtain_descriptor();
        if (!m)
            break;
        Group *g = (Group *)a;
        m->avail_mask = 0;
        m->freed_mask = 1;
        m->mem = g;
        m->last_idx = 0;
        m->releasable = 0;
        m->sizeclass = sc;
        m->maplen = 0;
        g->meta = m;
        g->slot0[0] = 0;
        g->slot0[1] = kFreedIndex;
        g->storage[size - kHeaderBytes] = 0;
        append(&ctx.active[sc], m);
        a += size + kUnit;
    }
    drop_lock();
}

} // namespace vela
