/* Reads the allocator's in-memory layout for the white-box tests: the
 * slot header in front of a pointer, the group header and the group
 * descriptor it names.  Big-endian, 32-bit pointers. */
#ifndef HEAPVIEW_H
#define HEAPVIEW_H

#include <stdint.h>

struct view {
    const unsigned char *group;   /* group header */
    const unsigned char *storage; /* group + 16 */
    unsigned offset;              /* units from storage start */
    unsigned index;               /* slot index */
    unsigned code;                /* reserved-count code */
    uint32_t avail, freed;
    unsigned last_idx, releasable, sizeclass, maplen, active;
};

static unsigned be16(const unsigned char *p) { return (unsigned)p[0] << 8 | p[1]; }
static uint32_t be32(const unsigned char *p)
{
    return (uint32_t)p[0] << 24 | (uint32_t)p[1] << 16 | (uint32_t)p[2] << 8 | p[3];
}

static struct view view_of(const void *ptr)
{
    const unsigned char *p = ptr;
    struct view v;
    v.offset = be16(p - 2);
    if (p[-4])
        v.offset = be32(p - 8);
    v.index = p[-3] & 31;
    v.code = p[-3] >> 5;
    v.group = p - 16 * v.offset - 16;
    v.storage = v.group + 16;
    const unsigned char *d = (const unsigned char *)(uintptr_t)be32(v.group);
    v.avail = be32(d + 12);
    v.freed = be32(d + 16);
    uint32_t w = be32(d + 20);
    v.last_idx = w >> 27;
    v.releasable = (w >> 26) & 1;
    v.sizeclass = (w >> 20) & 63;
    v.maplen = w & 0xFFFFF;
    v.active = v.group[4] >> 3;
    return v;
}

static const void *descriptor_of(const void *ptr)
{
    return (const void *)(uintptr_t)be32(view_of(ptr).group);
}

#endif
