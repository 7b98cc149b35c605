// Allocation and release of slots: the core of malloc and free.
//
// malloc: one class computation, one mask test and one lowest-bit
// extraction, under the allocator lock once threads may exist; the slot is
// framed after the lock is dropped.  free: the validation reads and one
// update of the freed mask, with no lock, unless the group was full or
// becomes entirely free (with threads, also when the slot is the group's
// first free one).
#include "alloc/heap.h"
#include "runtime/syscall.h"
#include <errno.h>

namespace vela {
namespace heap {

KeptMaps kept_maps;

namespace {

// Slots per new group for classes 0-8: three choices, taken in order while
// 4 * count does not exceed the class's usage.  Counts are picked so that
// count * slot + 16 comes out close below a size class or a 4096 boundary.
constexpr uint8_t kSmallCounts[9][3] = {
    {30, 30, 30}, {31, 15, 15}, {20, 10, 10}, {31, 15, 7}, {25, 12, 6},
    {21, 10, 5},  {18, 8, 4},   {31, 15, 7},  {28, 14, 6},
};
// Classes 9-47, by class modulo 4.
constexpr uint8_t kMediumCounts[4] = {28, 24, 20, 32};

// Churn: a group mapped again within kRecentUnmap sequence steps of an
// unmap of its class counts as a recreation.  At kChurning recreations the
// count jumps to kChurnHeld, so that the class stays churning for
// kChurnHeld - kChurning activations after the last one.
constexpr unsigned kRecentUnmap = 9;
constexpr uint8_t kChurnHeld = 150;
// A churning class keeps its last group unless that group is small
// against the class's use: at most kKeptGroupMax slots and kKeptUsageRatio
// times fewer than the class uses.
constexpr size_t kKeptGroupMax = 19;
constexpr size_t kKeptUsageRatio = 9;
// Classes below kPairedClasses pair up, even with odd: a new group of an
// even class counts the usage of the odd one above it, and an even class
// not used yet may borrow its partner's group (coarse-class substitution),
// from class kCoarseFirst on, except class kCoarseExcept, while the
// partner's usage (plus kCoarseEmptyWeight when it has nothing free) stays
// at most kCoarseUsageMax.
constexpr int kPairedClasses = 32;
constexpr int kCoarseFirst = 4;
constexpr int kCoarseExcept = 6;
constexpr size_t kCoarseEmptyWeight = 3;
constexpr size_t kCoarseUsageMax = 12;
// A slot's framing seed: the low bits of the mapping counter.
constexpr unsigned kSeedMask = 0xff;

inline bool churn_class(int sc) { return (unsigned)(sc - kChurnFirst) < kChurnClasses; }

inline bool churning(int sc)
{
    return churn_class(sc) && ctx.churn[sc - kChurnFirst] >= kChurning;
}

// A group of the class is about to be mapped: count it as churn when one
// was unmapped only a few sequence steps ago.
inline void account_recreation(int sc)
{
    if (!churn_class(sc))
        return;
    int i = sc - kChurnFirst;
    unsigned stamp = ctx.unmap_stamp[i];
    if (stamp && ctx.sequence - stamp <= kRecentUnmap)
        ctx.churn[i] = ctx.churn[i] < kChurning - 1 ? ctx.churn[i] + 1 : kChurnHeld;
}

inline void decay_churn(int sc)
{
    if (churn_class(sc) && ctx.churn[sc - kChurnFirst])
        ctx.churn[sc - kChurnFirst]--;
}

inline uint32_t all_slots(const Descriptor *g) { return (2u << g->last_idx) - 1; }

// Takes kept mapping i off the list.
void drop_kept(int i)
{
    KeptMaps &k = kept_maps;
    k.bytes -= k.len[i];
    k.count--;
    for (int j = i; j < k.count; j++) {
        k.base[j] = k.base[j + 1];
        k.len[j] = k.len[j + 1];
    }
}

// A mapping of len bytes for a new group of cnt slots of stride bytes: the
// head of the shortest kept mapping that is long enough (the rest stays
// kept: part of a mapping can be unmapped alone later), else a fresh
// anonymous mapping.  Kept memory holds what its last group left there,
// so it is made to read as fresh where the new group relies on that:
// everything when the group is a single slot smaller than its class
// (calloc trusts such a block to be zero), else the group header and the
// 4 bytes in front of each slot start and after the last slot (slot
// headers and check bytes).  Its address or a negative error number.
long group_mapping(size_t len, size_t stride, int cnt, bool fresh)
{
    KeptMaps &k = kept_maps;
    int best = -1;
    for (int i = 0; i < k.count; i++)
        if (k.len[i] >= len && (best < 0 || k.len[i] < k.len[best]))
            best = i;
    if (best < 0)
        return map_anonymous(len);
    unsigned char *base = k.base[best];
    if (k.len[best] == len) {
        drop_kept(best);
    } else {
        k.base[best] += len;
        k.len[best] -= len;
        k.bytes -= len;
    }
    if (fresh) {
        __builtin_memset(base, 0, len);
    } else {
        // A single slot spans the whole mapping (see stride_of).
        if (cnt == 1)
            stride = len - kUnit;
        __builtin_memset(base, 0, kUnit);
        for (int j = 1; j <= cnt; j++)
            store32(base + kUnit + j * stride - kHeaderBytes, 0);
    }
    return (long)base;
}

// The mapping of a released group, kept for later groups instead of being
// unmapped: what is to be unmapped in its place (the shortest kept mapping
// when that makes room, or this one), or nothing.
Unmap keep_mapping(unsigned char *base, size_t len)
{
    KeptMaps &k = kept_maps;
    if (len > kKeptMapMax)
        return {base, len};
    Unmap out = {};
    if (k.count == kKeptMaps || k.bytes + len > kKeptBytes) {
        // Give back the shortest (the oldest of those), which serves the
        // fewest groups, if that makes room and it is no longer than this.
        int victim = 0;
        for (int i = 1; i < k.count; i++)
            if (k.len[i] < k.len[victim])
                victim = i;
        if (k.len[victim] > len || k.bytes - k.len[victim] + len > kKeptBytes)
            return {base, len};
        out = {k.base[victim], k.len[victim]};
        drop_kept(victim);
    }
    k.base[k.count] = base;
    k.len[k.count] = len;
    k.count++;
    k.bytes += len;
    return out;
}

// The class that serves a request of class sc whose active list is empty.
// A class not used yet shares the next larger one while that one is
// lightly used, rather than starting a group of its own.
HEAP_INLINE int coarse_class(int sc)
{
    if (sc >= kCoarseFirst && sc < kPairedClasses && sc != kCoarseExcept && !(sc & 1) &&
        !ctx.usage[sc]) {
        size_t usage = ctx.usage[sc + 1];
        Descriptor *up = ctx.active[sc + 1];
        if (!up || (!up->avail_mask && !up->freed_mask))
            usage += kCoarseEmptyWeight;
        if (usage <= kCoarseUsageMax)
            return sc + 1;
    }
    return sc;
}

// The head g of class sc has nothing available (one thread): the common
// case of take_available, where g still has freed slots and its successor
// (g itself when alone) has freed slots at or below its active index.
// That successor becomes the head and is activated; the result is its
// available mask, or 0 when take_available must decide.
HEAP_INLINE uint32_t reactivate(int sc, Descriptor *g)
{
    if (!g->freed_mask)
        return 0;
    Descriptor *m = g->next;
    uint32_t freed = (uint32_t)m->freed_mask;
    uint32_t act = (2u << active_index(m->mem)) - 1;
    // An entirely free successor is skipped once by take_available, so
    // that it may yet be given back.
    if (!(freed & act) || (m != g && freed == all_slots(m) && m->releasable))
        return 0;
    if (m->avail_mask)
        crash();
    ctx.active[sc] = m;
    m->freed_mask = (int)(freed & ~act);
    decay_churn(sc);
    return freed & act;
}

int obtain_slot(int sc, size_t n);

// Creates a group of class sc for a request of n bytes; it is not yet on
// any list.  Small groups go into a slot of a larger class, so a program
// that uses few blocks of a size pays for no pages of their own.
Descriptor *create_group(int sc, size_t n)
{
    size_t size = kUnit * kClassUnits[sc];
    Descriptor *m = obtain_descriptor();
    if (!m)
        return nullptr;
    size_t usage = ctx.usage[sc];
    size_t page = libc.page_size;
    int cnt;
    if (sc < 9) {
        int i = 0;
        while (i < 2 && 4 * (size_t)kSmallCounts[sc][i] > usage)
            i++;
        cnt = kSmallCounts[sc][i];
    } else {
        cnt = kMediumCounts[sc & 3];
        while (!(cnt & 1) && 4 * (size_t)cnt > usage)
            cnt >>= 1;
        while (size * cnt >= kSlotCountCap)
            cnt >>= 1;
    }
    if (cnt == 1 && size + kUnit <= page / 2)
        cnt = 2;

    Group *mem;
    int active;
    if (size * cnt + kUnit > page / 2) {
        bool nosmall = churning(sc);
        account_recreation(sc);
        step_sequence();
        if (!(sc & 1) && sc < kPairedClasses)
            usage += ctx.usage[sc + 1];
        // Few blocks of the class in use: keep the new mapping short.
        if (4 * (size_t)cnt > usage && !nosmall) {
            size_t span = size * cnt;
            if ((sc & 3) == 1 && span > 8 * page)
                cnt = 2;
            else if ((sc & 3) == 2 && span > 4 * page)
                cnt = 3;
            else if ((sc & 3) == 0 && span > 8 * page)
                cnt = 3;
            else if ((sc & 3) == 0 && span > 2 * page)
                cnt = 5;
        }
        size_t needed = (size * cnt + kUnit + page - 1) & -page;
        // A lone block much smaller than its slot: map only what it needs.
        if (!nosmall && cnt <= 7) {
            size_t r = (n + kLargeOverhead + page - 1) & -page;
            if (r < size + kUnit || (r >= 4 * page && 2 * (size_t)cnt > usage)) {
                cnt = 1;
                needed = r;
            }
        }
        long r = group_mapping(needed, size, cnt, cnt == 1 && needed - kUnit < size);
        if (is_error(r)) {
            set_errno((int)-r);
            release_descriptor(m);
            return nullptr;
        }
        mem = (Group *)r;
        m->maplen = needed / kBlock;
        ctx.mapping_counter++;
        active = (int)((kBlock - kUnit) / size) - 1;
        if (active > cnt - 1)
            active = cnt - 1;
        if (active < 0)
            active = 0;
    } else {
        size_t inner = size * cnt + kUnit - kHeaderBytes;
        int j = class_of(inner);
        int idx = obtain_slot(j, inner);
        if (idx < 0) {
            release_descriptor(m);
            return nullptr;
        }
        unsigned char *p = frame_slot(ctx.active[j], idx, kUnit * kClassUnits[j] - kHeaderBytes,
                                      ctx.mapping_counter & kSeedMask);
        p[-3] = (unsigned char)((p[-3] & 31) | kNestedCode << 5);
        // Every nested slot starts with a clear check byte, as does the
        // byte past the last one.
        for (int i = 0; i <= cnt; i++)
            p[kUnit + i * size - kHeaderBytes] = 0;
        mem = (Group *)p;
        m->maplen = 0;
        active = cnt - 1;
    }
    ctx.usage[sc] += cnt;
    uint32_t avail = (2u << active) - 1;
    m->avail_mask = (int)avail;
    m->freed_mask = (int)(((2u << (cnt - 1)) - 1) & ~avail);
    mem->meta = m;
    set_active_index(mem, active);
    m->mem = mem;
    m->last_idx = cnt - 1;
    m->releasable = 1;
    m->sizeclass = sc;
    return m;
}

// Moves every freed slot up to the active index into the available mask.
// Lock-free frees may add freed bits meanwhile, hence the swap loop.
HEAP_INLINE uint32_t activate(Descriptor *m)
{
    if (m->avail_mask)
        crash();
    uint32_t act = (2u << active_index(m->mem)) - 1;
    uint32_t mask;
    if (!libc.need_locks) {
        mask = (uint32_t)m->freed_mask;
        m->freed_mask = (int)(mask & ~act);
    } else {
        do
            mask = (uint32_t)m->freed_mask;
        while ((uint32_t)a_cas(&m->freed_mask, (int)mask, (int)(mask & ~act)) != mask);
    }
    m->avail_mask = (int)(mask & act);
    return mask & act;
}

// Finds an available slot in the class's active list, activating freed
// slots as needed; 0 when the list has none to give.
uint32_t take_available(Descriptor **head)
{
    Descriptor *m = *head;
    if (!m)
        return 0;
    uint32_t mask = (uint32_t)m->avail_mask;
    if (!mask) {
        if (!m->freed_mask) {
            // Full: drop it; a free puts it back.
            remove(head, m);
            m = *head;
            if (!m)
                return 0;
        } else {
            m = m->next;
            *head = m;
        }
        mask = (uint32_t)m->freed_mask;
        // An entirely free group is skipped once, so it may yet be given
        // back while another group serves.
        if (mask == all_slots(m) && m->releasable) {
            m = m->next;
            *head = m;
            mask = (uint32_t)m->freed_mask;
        }
        if (!(mask & ((2u << active_index(m->mem)) - 1))) {
            if (m->next != m) {
                m = m->next;
                *head = m;
            } else {
                // Make the next slots available, up to the next
                // 4096-byte boundary, so untouched pages stay untouched.
                int cnt = active_index(m->mem) + 2;
                size_t size = kUnit * kClassUnits[m->sizeclass];
                size_t span = kUnit + size * cnt;
                while ((span ^ (span + size - 1)) < kBlock) {
                    cnt++;
                    span += size;
                }
                if (cnt > (int)m->last_idx + 1)
                    cnt = m->last_idx + 1;
                set_active_index(m->mem, cnt - 1);
            }
        }
        mask = activate(m);
        if (!mask)
            crash();
        decay_churn(m->sizeclass);
    }
    uint32_t first = lowest_bit(mask);
    m->avail_mask = (int)(mask - first);
    return first;
}

int obtain_slot(int sc, size_t n)
{
    if (uint32_t first = take_available(&ctx.active[sc]))
        return bit_index(first);
    Descriptor *g = create_group(sc, n);
    if (!g)
        return -1;
    g->avail_mask = g->avail_mask - 1;  // slot 0 is the one handed out
    append(&ctx.active[sc], g);
    return 0;
}

// May the entirely free group g be given back?
bool may_release(const Descriptor *g)
{
    int sc = g->sizeclass;
    if (!g->releasable)
        return false;
    if (sc >= kClasses || stride_of(g) < kUnit * kClassUnits[sc])
        return true;
    if (g->next != g)
        return true;
    // The class's last group, nested in a slot of a larger class: kept,
    // since a program that frees its only block of a size often asks for
    // another at once, and remaking the group would remake its parent's
    // slot, and perhaps the parent, each time.  It costs at most the
    // small parent slot it occupies.
    if (!g->maplen)
        return false;
    if (!churning(sc))
        return true;
    // The class keeps being unmapped and remade: keep its last group
    // unless it is small against what the class uses.
    size_t cnt = g->last_idx + 1;
    return cnt <= kKeptGroupMax && kKeptUsageRatio * cnt <= ctx.usage[sc];
}

Unmap release_group(Descriptor *g)
{
    int sc = g->sizeclass;
    Unmap result = {};
    if (sc < kClasses)
        ctx.usage[sc] -= g->last_idx + 1;
    if (g->maplen) {
        step_sequence();
        if (churn_class(sc))
            ctx.unmap_stamp[sc - kChurnFirst] = ctx.sequence;
        size_t len = (size_t)g->maplen * kBlock;
        result = sc < kClasses ? keep_mapping((unsigned char *)g->mem, len) : Unmap{g->mem, len};
    } else {
        // Nested: free the parent slot that holds the group.  Its header
        // carries the nested code, so it is read directly rather than
        // validated as a user pointer.
        const unsigned char *p = (const unsigned char *)g->mem;
        const Group *parent = (const Group *)(p - kUnit * load16(p - 2) - kUnit);
        Descriptor *pm = parent->meta;
        if (pm->mem != parent)
            crash();
        g->mem->meta = nullptr;
        result = release_slot(pm, slot_index(p));
    }
    release_descriptor(g);
    return result;
}

} // namespace

// Slot idx of g becomes free (lock held).  Returns the mapping to give
// back once the lock is dropped, if the group could be released.
Unmap release_slot(Descriptor *g, int idx)
{
    uint32_t self = 1u << idx;
    int sc = g->sizeclass;
    uint32_t mask = (uint32_t)g->freed_mask | (uint32_t)g->avail_mask;
    if (mask + self == all_slots(g) && may_release(g)) {
        if (g->next) {
            if (sc >= kClasses)
                crash();
            bool was_head = ctx.active[sc] == g;
            remove(&ctx.active[sc], g);
            // The new head may have nothing to activate (a partially
            // activated group with all its active slots in use): not an
            // error; the next allocation raises its active index.
            if (was_head && ctx.active[sc])
                activate(ctx.active[sc]);
        }
        return release_group(g);
    }
    if (!mask) {
        // g was full and may have been dropped from its list.
        if (sc >= kClasses)
            crash();
        if (ctx.active[sc] != g)
            append(&ctx.active[sc], g);
    }
    __atomic_fetch_or(&g->freed_mask, (int)self, __ATOMIC_SEQ_CST);
    return {};
}

// Everything but the common case: a large block, a class whose head
// group has nothing available, or a process that may have threads.
VELA_NOINLINE void *allocate_slow(size_t n)
{
    if (VELA_UNLIKELY(n >= kSizeLimit)) {
        set_errno(ENOMEM);
        return nullptr;
    }
    Descriptor *g;
    int idx;
    if (VELA_UNLIKELY(n >= kMapThreshold)) {
        size_t needed = n + kLargeOverhead;
        long r = map_anonymous(needed);
        if (is_error(r)) {
            set_errno((int)-r);
            return nullptr;
        }
        take_lock();
        step_sequence();
        g = obtain_descriptor();
        if (!g) {
            drop_lock();
            sys(__NR_munmap, r, needed);
            return nullptr;
        }
        g->mem = (Group *)r;
        g->mem->meta = g;
        g->last_idx = 0;
        g->releasable = 1;
        g->sizeclass = kLargeClass;
        g->maplen = (needed + kBlock - 1) / kBlock;
        g->avail_mask = 0;
        g->freed_mask = 0;
        ctx.mapping_counter++;
        idx = 0;
    } else {
        int sc = class_of(n);
        take_lock();
        g = ctx.active[sc];
        if (!g) {
            sc = coarse_class(sc);
            g = ctx.active[sc];
        }
        uint32_t mask = g ? (uint32_t)g->avail_mask : 0;
        if (VELA_LIKELY(mask)) {
            uint32_t first = lowest_bit(mask);
            g->avail_mask = (int)(mask - first);
            idx = bit_index(first);
        } else {
            idx = obtain_slot(sc, n);
            if (idx < 0) {
                drop_lock();
                return nullptr;
            }
            g = ctx.active[sc];
        }
    }
    unsigned seed = ctx.mapping_counter & kSeedMask;
    drop_lock();
    return frame_slot(g, idx, n, seed);
}

// One thread, and the head group of class sc has nothing available: the
// slow path of obtaining a slot, without the checks allocate_slow makes
// (no lock is needed; the class has an active list, so no coarse-class
// substitution applies).
VELA_NOINLINE void *refill(int sc, size_t n)
{
    int idx = obtain_slot(sc, n);
    if (idx < 0)
        return nullptr;
    return frame_slot(ctx.active[sc], idx, n, ctx.mapping_counter & kSeedMask);
}

// A slot of g went free and the group was full, becomes entirely free,
// or may be touched by other threads: the release step, under the lock.
VELA_NOINLINE void free_slow(Descriptor *g, int idx)
{
    take_lock();
    Unmap u = release_slot(g, idx);
    drop_lock();
    // The raw call leaves errno alone, as free must.
    if (u.len)
        sys(__NR_munmap, u.base, u.len);
}

} // namespace heap

// The common case takes no call and no lock: one class computation, one
// mask test, one lowest-bit extraction and the framing.
void *private_malloc(size_t n)
{
    using namespace heap;
    if (VELA_LIKELY(n < kMapThreshold && !locks_needed())) {
        int sc = class_of(n);
        Descriptor *g = ctx.active[sc];
        if (VELA_UNLIKELY(!g)) {
            sc = coarse_class(sc);
            g = ctx.active[sc];
            if (!g)
                return allocate_slow(n);
        }
        uint32_t mask = (uint32_t)g->avail_mask;
        if (VELA_UNLIKELY(!mask)) {
            mask = reactivate(sc, g);
            if (!mask)
                return refill(sc, n);
            g = ctx.active[sc];
        }
        uint32_t first = lowest_bit(mask);
        g->avail_mask = (int)(mask - first);
        return frame_slot(g, bit_index(first), n, ctx.mapping_counter & kSeedMask);
    }
    return allocate_slow(n);
}

// The common case changes only the freed mask, with no lock: a plain store
// while the process has one thread, else a compare-and-swap.
void private_free(void *ptr)
{
    using namespace heap;
    if (!ptr)
        return;
    unsigned char *p = (unsigned char *)ptr;
    Slot s = slot_of(p);
    requested_size(p, s);
    Descriptor *g = s.g;
    uint32_t self = 1u << s.idx, all = (2u << g->last_idx) - 1;
    // The freed mark: index byte 0xFF, offset 0 (the check byte stays).
    p[-3] = kFreedIndex;
    store16(p - 2, 0);
    if (!locks_needed()) {
        // One thread: the masks are as validation read them.  A first
        // free slot of the head group (its available mask is not empty)
        // needs no list work: the release step would only add the bit.
        // Nor does a slot of a group that stays (it does not become
        // entirely free, or it is donated memory, or the nested last
        // group of its class) and stays on its list (it had a free slot,
        // or it is its class's head).
        uint32_t freed = (uint32_t)g->freed_mask;
        uint32_t mask = freed | (uint32_t)g->avail_mask;
        if (VELA_UNLIKELY(!mask || mask + self == all)) {
            bool stays = mask + self != all || !g->releasable || (g->next == g && !g->maplen);
            int sc = g->sizeclass;
            if (!stays || (!mask && (sc >= kClasses || ctx.active[sc] != g))) {
                free_slow(g, s.idx);
                return;
            }
        }
        g->freed_mask = (int)(freed + self);
        return;
    }
    for (;;) {
        uint32_t freed = (uint32_t)g->freed_mask, avail = (uint32_t)g->avail_mask;
        uint32_t mask = freed | avail;
        if (mask & self)
            heap::crash();
        // Other threads may make the group full meanwhile and drop it
        // from its list; the release step under the lock puts it back.
        if (!freed || mask + self == all)
            break;
        if ((uint32_t)a_cas(&g->freed_mask, (int)freed, (int)(freed + self)) == freed)
            return;
    }
    free_slow(g, s.idx);
}

} // namespace vela
