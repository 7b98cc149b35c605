/* The loader's memory donation and the fork hook, called the way the
 * loader and fork will call them (white-box, linked statically: run by
 * hooks.sh).  A donated range is cleared and carved into permanent
 * single-slot groups of every fourth class from the top; the allocator
 * serves from them and never gives them back. */
#include "check.h"
#include "heapview.h"
#include <malloc.h>
#include <stdint.h>
#include <stdlib.h>

using vela::libc;
using vela::malloc_atfork;
using vela::malloc_donate;
using vela::heap::lock_word;

alignas(16) static char range[200008];

static int inside(const void *p)
{
    return (const char *)p >= range && (const char *)p < range + sizeof range;
}

int main()
{
    for (size_t i = 0; i < sizeof range; i++)
        range[i] = (char)0xAA;
    /* Unaligned ends are rounded inwards to 16 bytes. */
    malloc_donate(range + 8, range + sizeof range);
    size_t dirty = 0;
    for (size_t i = 8; i < sizeof range; i += 7)
        dirty += range[i] == (char)0xAA;
    CHECK_UINT(dirty, 0);

    /* 200000 bytes from offset 16 give one group each of classes 47
     * (131072 bytes with its header), 43 (65536), 23 (2048), 19 (1024)
     * and 11 (256); nothing else fits. */
    static const struct { size_t n; unsigned sizeclass; } cases[] = {
        {110000, 47}, {60000, 43}, {2000, 23}, {1000, 19}, {200, 11},
    };
    for (unsigned i = 0; i < sizeof cases / sizeof *cases; i++) {
        CASE_AT(i);
        void *p = malloc(cases[i].n);
        CHECK(inside(p));
        struct view v = view_of(p);
        CHECK_UINT(v.sizeclass, cases[i].sizeclass);
        CHECK_UINT(v.last_idx, 0);
        CHECK_UINT(v.releasable, 0);
        CHECK_UINT(v.maplen, 0);
        CHECK_UINT(malloc_usable_size(p), cases[i].n);
        free(p);
        /* Freed, the group stays and serves again. */
        void *q = malloc(cases[i].n);
        CHECK(inside(q));
        CHECK_PTR(view_of(q).group, v.group);
        free(q);
    }
    CASE_AT(-1);
    void *other = malloc(5000);
    CHECK(other != NULL && !inside(other));
    free(other);

    /* The fork hook with one thread: before, then parent after; before,
     * then child after.  The allocator works after each. */
    malloc_atfork(-1);
    malloc_atfork(0);
    void *a = malloc(30);
    CHECK(a != NULL);
    malloc_atfork(-1);
    malloc_atfork(1);
    void *b = malloc(30);
    CHECK(b != NULL && b != a);
    free(a);
    free(b);

    /* Once locks are in use the hook really holds the lock across the
     * fork: released in the parent, reset to free in the child. */
    libc.need_locks = 1;
    malloc_atfork(-1);
    CHECK(lock_word < 0);
    malloc_atfork(0);
    CHECK_INT(lock_word, 0);
    malloc_atfork(-1);
    CHECK(lock_word < 0);
    malloc_atfork(1);
    CHECK_INT(lock_word, 0);
    a = malloc(30);
    CHECK(a != NULL);
    CHECK_INT(lock_word, 0);
    free(a);
    libc.need_locks = 0;
    return check_done();
}
