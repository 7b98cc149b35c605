/* The loader's memory donation and the fork hook, called the way the
 * loader and fork will call them (by their internal names: a static link
 * reaches them).  A donated range is cleared and carved into permanent
 * single-slot groups of every fourth class from the top; the allocator
 * serves from them and never gives them back. */
// vela-test: static-only
// vela-test: cflags=-fno-builtin
#include "check.h"
#include "heapview.h"
#include <malloc.h>
#include <stdint.h>
#include <stdlib.h>

/* vela::malloc_donate(char *, char *) and vela::malloc_atfork(int). */
void _ZN4vela13malloc_donateEPcS0_(char *start, char *end);
void _ZN4vela13malloc_atforkEi(int who);
/* The allocator lock word, and the library state record whose byte 3 is
 * the locks-needed flag. */
extern volatile int lock_word __asm__("_ZN4vela4heap9lock_wordE");
extern signed char vela_state[] __asm__("_ZN4vela4libcE");

static _Alignas(16) char range[200008];

static int inside(const void *p)
{
    return (const char *)p >= range && (const char *)p < range + sizeof range;
}

int main(void)
{
    for (size_t i = 0; i < sizeof range; i++)
        range[i] = (char)0xAA;
    /* Unaligned ends are rounded inwards to 16 bytes. */
    _ZN4vela13malloc_donateEPcS0_(range + 8, range + sizeof range);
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
    _ZN4vela13malloc_atforkEi(-1);
    _ZN4vela13malloc_atforkEi(0);
    void *a = malloc(30);
    CHECK(a != NULL);
    _ZN4vela13malloc_atforkEi(-1);
    _ZN4vela13malloc_atforkEi(1);
    void *b = malloc(30);
    CHECK(b != NULL && b != a);
    free(a);
    free(b);

    /* Once locks are in use the hook really holds the lock across the
     * fork: released in the parent, reset to free in the child. */
    vela_state[3] = 1;
    _ZN4vela13malloc_atforkEi(-1);
    CHECK(lock_word < 0);
    _ZN4vela13malloc_atforkEi(0);
    CHECK_INT(lock_word, 0);
    _ZN4vela13malloc_atforkEi(-1);
    CHECK(lock_word < 0);
    _ZN4vela13malloc_atforkEi(1);
    CHECK_INT(lock_word, 0);
    a = malloc(30);
    CHECK(a != NULL);
    CHECK_INT(lock_word, 0);
    free(a);
    vela_state[3] = 0;
    return check_done();
}
