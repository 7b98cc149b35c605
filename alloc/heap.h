// The allocator's layout and the small operations every path shares.
//
// Memory is handed out in groups of equal slots.  The only data kept
// beside user memory are the 4-byte slot header in front of each returned
// pointer and a few marker bytes at the end of the requested size; which
// slots are free, how big a group is and which class it serves live in a
// group descriptor inside a separate descriptor area.  Every pointer
// handed back is cross-checked against its descriptor and against the
// random check value at the start of the descriptor's area, so a double
// free, a foreign pointer or an overrun that reaches the end marker ends
// the process at once (crash(): a store to address 0, no output).
//
// All offsets inside a group count 16-byte units.  All of this state is
// guarded by the allocator lock, except the freed mask, which free() may
// change without the lock by compare-and-swap.
#pragma once

#include "alloc/private.h"
#include "runtime/base.h"
#include "runtime/kernel/memory.h"
#include "threading/atomic.h"
#include "threading/descriptor.h"
#include "threading/lock.h"

// With -fno-plt, gcc for 32-bit PowerPC loads the address of every function
// defined in another file from the GOT and calls it indirectly, even a
// hidden one it could reach with one relative branch.  The allocator's
// entry points are on every program's hot path: here calls to hidden
// functions are direct branches.  (Calls to exported names still go
// through their dynamic symbol.)
#pragma GCC optimize("plt")

// The small operations below sit on the fast paths; gcc declines to inline
// some of them under the pragma above unless told to.
#define HEAP_INLINE __attribute__((always_inline)) inline

namespace vela __attribute__((visibility("hidden"))) {
namespace heap {

// A failed check ends the process (see vela::crash).  Inlined here so that
// the fast paths, which are leaf functions otherwise, need no stack frame
// for a call that never returns.
[[noreturn]] HEAP_INLINE void crash()
{
    invalid_access();
    __builtin_trap();
}

constexpr size_t kUnit = 16;                   // allocation unit and alignment
constexpr size_t kHeaderBytes = 4;             // slot header in front of a pointer
constexpr size_t kMapThreshold = 131052;       // from here on: an individual mapping
constexpr size_t kSizeLimit = 0x7FFFEFFF;      // from here on: ENOMEM at once
constexpr size_t kLargeOverhead = 20;          // group header + slot header of a large block
constexpr size_t kBlock = 4096;                // mapping-length unit, activation block
constexpr size_t kAreaBytes = 4096;            // one descriptor area
constexpr int kAreaPlaces = 170;               // descriptors in one area
constexpr int kClasses = 48;
constexpr int kLargeClass = 63;                // descriptor class of a single large mapping
constexpr int kNestedCode = 6;                 // reserved-count code of a slot holding a group
constexpr unsigned kMaxReservedCode = 5;       // the highest code of a pointer in use
constexpr unsigned char kFreedIndex = 0xFF;    // p - 3 after free
constexpr unsigned char kOffsetMarker = 0xE0;  // start - 3 of a displaced slot
constexpr size_t kSlotCountCap = 1 << 20;      // cnt * slot size stays below: 16-bit offsets
constexpr int kChurnFirst = 7, kChurnClasses = 32;  // classes 7..38 keep churn records
constexpr int kChurning = 100;                 // churn count at which a class keeps a group

// Slot sizes in 16-byte units.  Each row of four grows by about a factor of
// 1.25 per step and doubles per row, so rounding waste stays near 12%.
inline constexpr uint16_t kClassUnits[kClasses] = {
    1,    2,    3,    4,    5,    6,    7,    8,    9,    10,   12,   15,
    18,   20,   25,   31,   36,   42,   50,   63,   72,   84,   102,  127,
    146,  170,  204,  255,  292,  340,  409,  511,  584,  682,  818,  1023,
    1169, 1364, 1637, 2047, 2340, 2730, 3276, 4095, 4680, 5460, 6552, 8191,
};

struct Descriptor;

// The 16-byte header at the start of every group.  Bytes 12-15 are the
// slot header of slot 0.
struct Group {
    Descriptor *meta;
    unsigned char active;        // bits 7-3: highest slot index made available
    unsigned char filler[7];
    unsigned char slot0[4];
    unsigned char storage[];
};
static_assert(offsetof(Group, active) == 4 && offsetof(Group, slot0) == 12);
static_assert(offsetof(Group, storage) == 16);

HEAP_INLINE int active_index(const Group *g) { return g->active >> 3; }
HEAP_INLINE void set_active_index(Group *g, int i) { g->active = (unsigned char)(i << 3 | (g->active & 7)); }

// Out-of-band descriptor of one group.  The four bit fields share one
// word, the first declared in the most significant bits (big-endian
// bit-field order).
struct Descriptor {
    Descriptor *prev, *next;
    Group *mem;
    volatile int avail_mask;     // slots the fast path may hand out
    volatile int freed_mask;     // freed, or not yet activated
    uint32_t last_idx : 5, releasable : 1, sizeclass : 6, maplen : 20;
};
static_assert(sizeof(Descriptor) == 24);

// One 4096-byte descriptor area, always 4096-aligned.
struct Area {
    uint64_t check;
    Area *next;
    int places;
    Descriptor slots[kAreaPlaces];
};
static_assert(sizeof(Area) == kAreaBytes && offsetof(Area, slots) == 16);

// The process-wide allocator context: zero at program start.
struct Context {
    uint64_t check;
    int initialised;
    unsigned mapping_counter;
    Descriptor *free_descriptors;
    Descriptor *fresh_descriptor;
    size_t fresh_descriptor_count;
    size_t fresh_area_count;
    size_t reservations;
    Area *first_area;
    Area *last_area;
    unsigned char *fresh_area;
    Descriptor *active[kClasses];
    size_t usage[kClasses];
    uint8_t unmap_stamp[kChurnClasses];
    uint8_t churn[kChurnClasses];
    uint8_t sequence;
    uintptr_t heap_break;
};

extern Context ctx;
extern volatile int lock_word;

// The allocator lock: taken only once threads may exist; the release is
// always called and does nothing when the word was never taken.
// The locks-needed flag, read as the byte it is (no sign extension).
HEAP_INLINE bool locks_needed() { return *(const volatile unsigned char *)&libc.need_locks; }

HEAP_INLINE void take_lock()
{
    if (locks_needed())
        vela::lock(&lock_word);
}
HEAP_INLINE void drop_lock()
{
    if (lock_word < 0)
        vela::unlock(&lock_word);
}

HEAP_INLINE unsigned load16(const unsigned char *p) { return (unsigned)p[0] << 8 | p[1]; }
HEAP_INLINE void store16(unsigned char *p, unsigned v)
{
    p[0] = (unsigned char)(v >> 8);
    p[1] = (unsigned char)v;
}
HEAP_INLINE uint32_t load32(const unsigned char *p)
{
    uint32_t v;
    __builtin_memcpy(&v, p, 4);
    return v;
}
HEAP_INLINE void store32(unsigned char *p, uint32_t v) { __builtin_memcpy(p, &v, 4); }

HEAP_INLINE uint32_t lowest_bit(uint32_t m) { return m & -m; }
// The index of a single set bit.
HEAP_INLINE int bit_index(uint32_t bit) { return 31 - __builtin_clz(bit); }

// The smallest class whose slot holds n bytes of user data (n below the
// mapping threshold).  The rule: u = (n + 3) / 16 and the class is the first whose slot has at
// least u + 1 units (16 * units - 4 >= n).  Past 156 bytes it is found
// from the bit length of u + 1, since the table grows by four classes per
// doubling, then by comparing with the row's second and then first or
// third entry.
constexpr int class_by_rule(size_t n)
{
    size_t u = (n + 3) >> 4;
    if (n <= 156)
        return (int)u;
    int i = 4 * (28 - __builtin_clz((unsigned)u + 1)) + 8;
    if (u >= kClassUnits[i + 1])
        i += 2;
    if (u >= kClassUnits[i])
        i++;
    return i;
}

// Requests up to kClassTableMax bytes (the common ones) read their class
// from a table of the rule by unit count, built at compile time.
constexpr size_t kClassTableMax = 4092;
struct ClassTable {
    uint8_t of_units[(kClassTableMax + 3) / 16 + 1];
};
constexpr ClassTable make_class_table()
{
    ClassTable t{};
    for (size_t u = 0; u < sizeof t.of_units; u++)
        t.of_units[u] = (uint8_t)class_by_rule(16 * u);
    return t;
}
inline constexpr ClassTable kClassTable = make_class_table();
constexpr bool class_table_agrees()
{
    for (size_t n = 0; n <= kClassTableMax; n++)
        if (kClassTable.of_units[(n + 3) >> 4] != class_by_rule(n))
            return false;
    return true;
}
static_assert(class_table_agrees());

// The rule, with a table look-up in place of the leading-zero count up to
// 4 KiB.
HEAP_INLINE int class_of(size_t n)
{
    if (n <= 156)
        return (int)((n + 3) >> 4);
    if (n <= kClassTableMax)
        return kClassTable.of_units[(n + 3) >> 4];
    return class_by_rule(n);
}

// A single-slot group with a mapping of its own spans the whole mapping;
// every other group strides by its class's slot size.
HEAP_INLINE size_t stride_of(const Descriptor *g)
{
    if (!g->last_idx && g->maplen)
        return (size_t)g->maplen * kBlock - kUnit;
    return kUnit * kClassUnits[g->sizeclass];
}

// The 4-byte slot header in front of p as one big-endian word: bits 31-24
// the big-offset flag (the check byte of the slot before), 23-21 the
// reserved-count code, 20-16 the slot index, 15-0 the offset from the
// storage start in units.  p is 16-aligned, so this is one aligned load.
HEAP_INLINE uint32_t header_word(const unsigned char *p) { return load32(p - 4); }
HEAP_INLINE void set_header_word(unsigned char *p, uint32_t w) { store32(p - 4, w); }
constexpr uint32_t kHeaderFreed = (uint32_t)kFreedIndex << 16;    // index byte 0xFF, offset 0
constexpr uint32_t kHeaderMarker = (uint32_t)kOffsetMarker << 16; // offset marker at a slot start

// A validated pointer: its group, slot index, slot bounds and header, and
// the group's masks as validation read them.
struct Slot {
    Descriptor *g;
    int idx;
    uint32_t head;
    unsigned char *start, *end;
    uint32_t avail, freed;
};

// The slot of a pointer the allocator returned, after every check that it
// is one: alignment, header against descriptor, slot in use, the
// descriptor inside a genuine area, the offset inside its slot.  Any
// failed check ends the process.
HEAP_INLINE Slot slot_of(const unsigned char *p)
{
    if ((uintptr_t)p & (kUnit - 1))
        crash();
    uint32_t head = header_word(p);
    // Codes 6 and 7 never stand in front of a pointer that is in use: the
    // freed mark (index byte 0xFF), an offset marker (0xE0) and the header
    // of a slot holding a nested group.  Refusing them first makes a double
    // free or a stale pointer stop here, before its offset leads anywhere.
    if ((head >> 21 & 7) > kMaxReservedCode)
        crash();
    uint32_t offset = head & 0xFFFF;
    uint32_t index = head >> 16 & 31;
    if (head >> 24) {
        if (offset)
            crash();
        offset = load32(p - 8);
        if (offset <= 0xFFFF)
            crash();
    }
    const Group *base = (const Group *)(p - kUnit * offset - kUnit);
    Descriptor *m = base->meta;
    if (m->mem != base)
        crash();
    if (index > m->last_idx)
        crash();
    uint32_t avail = (uint32_t)m->avail_mask, freed = (uint32_t)m->freed_mask;
    if ((avail | freed) >> index & 1)
        crash();
    // Both halves compared in one test: fewer registers live at once.
    const Area *area = (const Area *)((uintptr_t)m & -kAreaBytes);
    if (((uint32_t)(area->check >> 32) ^ (uint32_t)(ctx.check >> 32)) |
        ((uint32_t)area->check ^ (uint32_t)ctx.check))
        crash();
    int sc = m->sizeclass;
    uint32_t maplen = m->maplen;
    size_t stride = 0;
    if (sc < kClasses) {
        uint32_t units = kClassUnits[sc];
        if (offset - index * units >= units)
            crash();
        stride = kUnit * units;
    } else if (sc != kLargeClass || !maplen) {
        crash();
    }
    if (maplen) {
        if (offset > 256 * maplen - 1)
            crash();
        if (!m->last_idx)
            stride = (size_t)maplen * kBlock - kUnit;
    }
    // (Class 63 always has a mapping and one slot, so stride is set.)
    unsigned char *start = m->mem->storage + stride * index;
    return {m, (int)index, head, start, start + stride - kHeaderBytes, avail, freed};
}

HEAP_INLINE Descriptor *descriptor_of(const unsigned char *p) { return slot_of(p).g; }
HEAP_INLINE int slot_index(const unsigned char *p) { return p[-3] & 31; }

// The requested size last recorded for s's pointer p, after checking the
// end markers: an overrun past the request that reached them ends the
// process.
HEAP_INLINE size_t requested_size(const unsigned char *p, const Slot &s)
{
    const unsigned char *end = s.end;
    size_t reserved = s.head >> 21 & 7;
    if (reserved >= 5) {
        if (reserved != 5)
            crash();
        reserved = load32(end - 4);
        if (reserved < 5 || end[-5])
            crash();
    }
    if (reserved > (size_t)(end - p) || end[-reserved] || *end)
        crash();
    return (size_t)(end - reserved - p);
}

// Records n as the requested size of p, whose slot ends at end: the
// reserved count r = end - p - n (code 5 meaning "the word at end - 4
// holds it"), and a 0 byte just past the request whenever there is room
// for one.  Returns the code for the slot header.
HEAP_INLINE uint32_t mark_end(unsigned char *p, unsigned char *end, size_t n)
{
    size_t reserved = (size_t)(end - p) - n;
    if (reserved) {
        end[-reserved] = 0;
        if (reserved >= 5) {
            store32(end - 4, (uint32_t)reserved);
            end[-5] = 0;
            reserved = 5;
        }
    }
    return (uint32_t)reserved;
}

// mark_end, with the code written into p's slot header.
HEAP_INLINE void record_size(unsigned char *p, unsigned char *end, size_t n)
{
    uint32_t code = mark_end(p, end, n);
    p[-3] = (unsigned char)((p[-3] & 31) | code << 5);
}

// Frames slot idx of g for a request of n bytes and returns the pointer to
// hand out.  Each reuse of a slot moves the pointer one unit further in,
// wrapping within the slack, so a dangling pointer rarely lines up with
// the next block's header; a fresh slot starts at an offset from seed.
HEAP_INLINE unsigned char *frame_slot(Descriptor *g, int idx, size_t n,
                                                                unsigned seed)
{
    size_t stride = stride_of(g);
    size_t slack = (stride - kHeaderBytes - n) / kUnit;
    unsigned char *storage = g->mem->storage;
    unsigned char *start = storage + stride * idx;
    unsigned char *end = start + stride - kHeaderBytes;
    uint32_t before = header_word(start);
    if (before >> 24)
        crash();
    size_t off = (before & 0x00FF0000 ? (before & 0xFFFF) + 1 : seed) & 255;
    if (off > slack) {
        size_t m = slack;
        m |= m >> 1;
        m |= m >> 2;
        m |= m >> 4;
        off &= m;
        if (off > slack)
            off -= slack + 1;
        if (off > slack)
            crash();
    }
    unsigned char *p = start;
    if (off) {
        set_header_word(start, kHeaderMarker | (uint32_t)off);
        p += kUnit * off;
    }
    uint32_t code = mark_end(p, end, n);
    set_header_word(p, (code << 5 | (uint32_t)idx) << 16 | (uint32_t)((p - storage) / kUnit));
    return p;
}

// A mapping to give back after the lock is released.
struct Unmap {
    void *base;
    size_t len;
};

// Mappings of released groups (classes 0-47), kept rather than unmapped
// so that groups made soon after reuse them without a system call: a
// program whose live set moves through the larger classes otherwise
// unmaps and maps again at every turn.  Oldest first; at most kKeptMaps
// ranges of at most kKeptMapMax bytes each, kKeptBytes in all.  Large
// blocks (class 63) are never kept: their free unmaps them at once.
constexpr int kKeptMaps = 16;
constexpr size_t kKeptMapMax = 256 << 10;
constexpr size_t kKeptBytes = 1 << 20;
struct KeptMaps {
    unsigned char *base[kKeptMaps];
    size_t len[kKeptMaps];
    int count;
    size_t bytes;
};
extern KeptMaps kept_maps;

// An anonymous read-write mapping: its address or a negative error number.
long map_anonymous(size_t len);

Descriptor *obtain_descriptor();
void release_descriptor(Descriptor *m);
void append(Descriptor **head, Descriptor *m);
void remove(Descriptor **head, Descriptor *m);
void step_sequence();
Unmap release_slot(Descriptor *g, int idx);

// The core allocation: the library's own, never a replacement.
inline void *allocate(size_t n) { return private_malloc(n); }
// Clears the n-byte block p for calloc, skipping memory known to be zero.
void clear_block(void *p, size_t n, bool may_be_fresh);
// The core of aligned_alloc; the core allocation, never a replacement.
void *aligned_allocate(size_t align, size_t n);

// A hidden marker defined beside the library's own malloc.  A static
// program that defines malloc itself leaves that object out, and the weak
// reference then reads null: the replacement is detected just as the
// loader detects it in a dynamic program.  (aligned_alloc needs no marker:
// its core is only reached through the library's own aligned_alloc.)
extern const char malloc_is_ours __attribute__((weak));

HEAP_INLINE bool malloc_was_replaced() { return malloc_replaced || !&malloc_is_ours; }

} // namespace heap
} // namespace vela
