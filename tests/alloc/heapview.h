// Reads the allocator's in-memory state for its white-box tests through the
// allocator's own records and primitives (alloc/heap.h): the slot header in
// front of a pointer, the group header and the group descriptor it names,
// and the descriptor area around a descriptor.  A change of their layout
// changes what these read, or breaks the build; never the meaning.
#pragma once

#include "alloc/heap.h"

struct view {
    const vela::heap::Group *group;  // group header
    const unsigned char *storage;    // group + 16
    unsigned offset;                 // units from storage start
    unsigned index;                  // slot index
    unsigned code;                   // reserved-count code
    uint32_t avail, freed;
    unsigned last_idx, releasable, sizeclass, maplen, active;
};

// The fields of a slot header word (see header_word in alloc/heap.h).
constexpr uint32_t kHeaderBigOffset = 0xFF000000u;
inline unsigned header_offset(uint32_t head) { return head & 0xFFFF; }
inline unsigned header_index(uint32_t head) { return head >> 16 & 31; }
inline unsigned header_code(uint32_t head) { return head >> 21 & 7; }

// p's slot header decoded and its group read, without any of the
// allocator's checks: p is a pointer the allocator returned, or a group
// the allocator nested in a slot.
inline view view_of(const void *ptr)
{
    using namespace vela::heap;
    const unsigned char *p = (const unsigned char *)ptr;
    uint32_t head = header_word(p);
    view v;
    v.offset = head & kHeaderBigOffset ? load32(p - 8) : header_offset(head);
    v.index = header_index(head);
    v.code = header_code(head);
    v.group = (const Group *)(p - kUnit * v.offset - kUnit);
    v.storage = v.group->storage;
    const Descriptor *d = v.group->meta;
    v.avail = (uint32_t)d->avail_mask;
    v.freed = (uint32_t)d->freed_mask;
    v.last_idx = d->last_idx;
    v.releasable = d->releasable;
    v.sizeclass = d->sizeclass;
    v.maplen = d->maplen;
    v.active = (unsigned)active_index(v.group);
    return v;
}

inline const vela::heap::Descriptor *descriptor_of(const void *p) { return view_of(p).group->meta; }

// The descriptor area holding p's descriptor.
inline const vela::heap::Area *area_of(const void *p)
{
    return (const vela::heap::Area *)((uintptr_t)descriptor_of(p) & -vela::heap::kAreaBytes);
}
