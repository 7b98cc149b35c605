// Descriptor supply, list links and the churn sequence.
//
// Descriptors live in 4096-byte areas that begin with a copy of the random
// check value, so validation can tell a genuine descriptor from one a
// stray pointer made up.  The first areas come from the program break
// (which nothing else in the library uses), below a PROT_NONE guard page;
// once the kernel refuses to move the break, areas come from PROT_NONE
// reservations of 2, 4, 8, ... pages that are made writable one page at a
// time.  Areas are never given back; released descriptors are recycled.
#include "alloc/heap.h"
#include "runtime/kernel/auxv.h"
#include "runtime/syscall.h"
#include <errno.h>

namespace vela {

int malloc_replaced;
int aligned_alloc_replaced;

namespace heap {

Context ctx;
volatile int lock_word;

} // namespace heap

// Beside the lock word it guards, so that fork's weak reference to the
// hook is resolved in every program that can hold the lock.
void malloc_atfork(int who)
{
    using namespace heap;
    if (who < 0)
        take_lock();
    else if (!who)
        drop_lock();
    else
        lock_word = 0;
}

namespace heap {

long map_anonymous(size_t len)
{
    return vela::map_anonymous(len, PROT_READ | PROT_WRITE);
}

namespace {

// Multiplier for the fallback check value: 2^64 divided by the golden
// ratio, odd, so distinct addresses give distinct values.
constexpr uint64_t kFallbackMultiplier = 0x9E3779B97F4A7C15ull;

VELA_COLD void draw_check_value()
{
    const unsigned char *random =
        libc.auxv ? (const unsigned char *)aux_lookup(libc.auxv, kAtRandom) : nullptr;
    uint64_t v;
    if (random) {
        // The first 8 of the kernel's 16 random bytes are the stack
        // guard; the check value takes the other 8.
        v = 0;
        for (int i = 8; i < 16; i++)
            v = v << 8 | random[i];
    } else {
        int local;
        v = (uint64_t)(uintptr_t)&local * kFallbackMultiplier;
    }
    ctx.check = v;
    ctx.initialised = 1;
}

// Begins a new descriptor area; false (errno set) when none can be had.
VELA_NOINLINE bool begin_area()
{
    size_t page = libc.page_size > kAreaBytes ? libc.page_size : kAreaBytes;
    bool writable = false;
    if (!ctx.fresh_area_count && ctx.heap_break != (uintptr_t)-1) {
        uintptr_t want = ctx.heap_break + page;
        bool first = !ctx.heap_break;
        if (first) {
            uintptr_t cur = (uintptr_t)sys(__NR_brk, 0);
            cur += -cur & (page - 1);
            ctx.heap_break = cur;
            want = cur + 2 * page;
        }
        if ((uintptr_t)sys(__NR_brk, want) != want) {
            ctx.heap_break = (uintptr_t)-1;
        } else {
            // A guard page below the descriptors, so an overrun from
            // whatever lies below the break cannot reach them.
            if (first)
                sys(__NR_mmap2, ctx.heap_break, page, PROT_NONE,
                    MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0);
            ctx.heap_break = want;
            ctx.fresh_area = (unsigned char *)(want - page);
            ctx.fresh_area_count = page / kAreaBytes;
            writable = true;
        }
    }
    if (!ctx.fresh_area_count) {
        size_t pages = (size_t)2 << ctx.reservations;
        long r = vela::map_anonymous(pages * page, PROT_NONE);
        if (is_error(r)) {
            set_errno((int)-r);
            return false;
        }
        // The first page stays PROT_NONE: a guard below the areas.
        ctx.fresh_area = (unsigned char *)r + page;
        ctx.fresh_area_count = (pages - 1) * (page / kAreaBytes);
        ctx.reservations++;
    }
    unsigned char *p = ctx.fresh_area;
    if (!writable && !((uintptr_t)p & (page - 1))) {
        long r = sys(__NR_mprotect, p, page, PROT_READ | PROT_WRITE);
        if (r && r != -ENOSYS) {
            set_errno((int)-r);
            return false;
        }
    }
    ctx.fresh_area_count--;
    ctx.fresh_area = p + kAreaBytes;
    Area *area = (Area *)p;
    if (ctx.last_area)
        ctx.last_area->next = area;
    else
        ctx.first_area = area;
    ctx.last_area = area;
    area->check = ctx.check;
    area->places = kAreaPlaces;
    ctx.fresh_descriptor = area->slots;
    ctx.fresh_descriptor_count = kAreaPlaces;
    return true;
}

} // namespace

Descriptor *obtain_descriptor()
{
    if (VELA_UNLIKELY(!ctx.initialised))
        draw_check_value();
    if (Descriptor *m = ctx.free_descriptors) {
        remove(&ctx.free_descriptors, m);
        return m;
    }
    if (!ctx.fresh_descriptor_count && !begin_area())
        return nullptr;
    ctx.fresh_descriptor_count--;
    Descriptor *m = ctx.fresh_descriptor++;
    m->prev = m->next = nullptr;
    return m;
}

void release_descriptor(Descriptor *m)
{
    *m = Descriptor{};
    if (m->prev || m->next)
        crash();
    append(&ctx.free_descriptors, m);
}

void append(Descriptor **head, Descriptor *m)
{
    if (m->next || m->prev)
        crash();
    if (Descriptor *h = *head) {
        m->next = h;
        m->prev = h->prev;
        m->next->prev = m;
        m->prev->next = m;
    } else {
        m->prev = m->next = m;
        *head = m;
    }
}

void remove(Descriptor **head, Descriptor *m)
{
    if (m->next != m) {
        m->prev->next = m->next;
        m->next->prev = m->prev;
        if (*head == m)
            *head = m->next;
    } else {
        *head = nullptr;
    }
    m->prev = m->next = nullptr;
}

// Mapping and unmapping events advance an 8-bit sequence; on wrapping all
// stamps are cleared, so an old stamp never looks recent.
void step_sequence()
{
    if (ctx.sequence == 255) {
        for (auto &s : ctx.unmap_stamp)
            s = 0;
        ctx.sequence = 1;
    } else {
        ctx.sequence++;
    }
}

} // namespace heap
} // namespace vela
