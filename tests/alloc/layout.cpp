/* The allocator's structures as a program's first allocations build them:
 * the nesting chain of the first small group, class boundaries, the
 * reserved-count encoding, framing offsets.  White-box (heapview.h), run
 * by layout.sh. */
#include "check.h"
#include "heapview.h"
#include <malloc.h>
#include <stdlib.h>

using vela::heap::kClassUnits;
using vela::heap::load32;

static void first_small_group(void)
{
    /* 30 slots of class 0, in a class 15 slot, in a class 19 slot, in a
     * class 23 group with a one-page mapping of its own. */
    static const struct { unsigned sizeclass, slots, maplen; } chain[] = {
        {0, 30, 0}, {15, 2, 0}, {19, 2, 0}, {23, 2, 1},
    };
    const void *p = malloc(1);
    CHECK(p != NULL);
    for (unsigned i = 0; i < sizeof chain / sizeof *chain; i++) {
        CASE_AT(i);
        struct view v = view_of(p);
        CHECK_UINT(v.sizeclass, chain[i].sizeclass);
        CHECK_UINT(v.last_idx + 1, chain[i].slots);
        CHECK_UINT(v.maplen, chain[i].maplen);
        CHECK_UINT(v.releasable, 1);
        /* Each group but the outermost lives in a slot marked as holding one. */
        if (i > 0)
            CHECK_UINT(v.code, 6);
        p = v.group;
    }
    CASE_AT(-1);
}

static void classes(void)
{
    /* Class 11 in real use, so the request of 157 gets class 10 itself
     * rather than sharing the next class. */
    void *hold[16];
    for (int i = 0; i < 16; i++)
        hold[i] = malloc(200);
    static const struct { size_t n; unsigned sizeclass; } cases[] = {
        {0, 0}, {12, 0}, {13, 1}, {28, 1}, {29, 2}, {156, 9}, {157, 10}, {188, 10},
        {189, 11}, {1149, 21}, {65516, 43}, {65517, 44}, {131051, 47},
    };
    for (unsigned i = 0; i < sizeof cases / sizeof *cases; i++) {
        CASE_AT(i);
        void *p = malloc(cases[i].n);
        CHECK(p != NULL);
        CHECK_UINT((uintptr_t)p % 16, 0);
        CHECK_UINT(view_of(p).sizeclass, cases[i].sizeclass);
        CHECK_UINT(malloc_usable_size(p), cases[i].n);
        free(p);
    }
    CASE_AT(-1);
    for (int i = 0; i < 16; i++)
        free(hold[i]);

    /* A single large block: class 63 and its own mapping of the request
     * plus 20 bytes, rounded to 4096. */
    void *p = malloc(131052);
    struct view v = view_of(p);
    CHECK_UINT(v.sizeclass, 63);
    CHECK_UINT(v.maplen, 32);
    CHECK_UINT(v.last_idx, 0);
    CHECK_UINT(malloc_usable_size(p), 131052);
    free(p);
    p = malloc(1 << 20);
    CHECK_UINT(view_of(p).maplen, ((1 << 20) + 20 + 4095) / 4096);
    free(p);
}

static void coarse_sharing(void)
{
    /* The first request of an unused even class shares the next class
     * while that one is lightly used. */
    void *p = malloc(1000);  /* class 18 by size */
    CHECK_UINT(view_of(p).sizeclass, 19);
    free(p);
}

static void reserved_counts(void)
{
    /* Class 0 slots have no slack, so the pointer is the slot start and
     * the slot end is 12 bytes further. */
    static const struct { size_t n; unsigned code; } cases[] = {
        {12, 0}, {11, 1}, {8, 4}, {7, 5}, {0, 5},
    };
    for (unsigned i = 0; i < sizeof cases / sizeof *cases; i++) {
        CASE_AT(i);
        unsigned char *p = (unsigned char *)malloc(cases[i].n);
        struct view v = view_of(p);
        CHECK_UINT(v.sizeclass, 0);
        CHECK_PTR(p, v.storage + 16 * v.index);
        CHECK_UINT(v.code, cases[i].code);
        size_t r = 12 - cases[i].n;
        if (r)
            CHECK_UINT(p[cases[i].n], 0);
        if (r >= 5) {
            CHECK_UINT(load32(p + 8), r);
            CHECK_UINT(p[7], 0);
        }
        CHECK_UINT(malloc_usable_size(p), cases[i].n);
        free(p);
    }
    CASE_AT(-1);
}

static void cycling_offsets(void)
{
    /* 1149 bytes: class 21 (1344-byte slots), 11 units of slack, groups of
     * three.  Reusing one slot moves the pointer a unit further each time
     * and wraps to the slot start after the last unit of slack. */
    void *a[3];
    for (int i = 0; i < 3; i++)
        a[i] = malloc(1149);
    struct view v = view_of(a[1]);
    CHECK_UINT(v.sizeclass, 21);
    CHECK_UINT(v.last_idx, 2);
    const unsigned char *start = v.storage + kClassUnits[21] * 16 * v.index;
    unsigned prev = (unsigned)((const unsigned char *)a[1] - start) / 16;
    CHECK(prev <= 11);
    for (int round = 0; round < 30; round++) {
        CASE_AT(round);
        free(a[1]);
        a[1] = malloc(1149);
        struct view w = view_of(a[1]);
        CHECK_UINT(w.index, v.index);
        unsigned off = (unsigned)((const unsigned char *)a[1] - start) / 16;
        CHECK_UINT(off, (prev + 1) % 12);
        CHECK_UINT(malloc_usable_size(a[1]), 1149);
        prev = off;
    }
    CASE_AT(-1);
    for (int i = 0; i < 3; i++)
        free(a[i]);
}

int main()
{
    first_small_group();
    classes();
    coarse_sharing();
    reserved_counts();
    cycling_offsets();
    return check_done();
}
