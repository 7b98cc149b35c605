/* A program that brings its own malloc and free.  The library's calloc
 * must then take its blocks from the program's malloc and always clear
 * them (they need not be fresh memory), and aligned_alloc, memalign and
 * posix_memalign must refuse with ENOMEM: a block of the library's could
 * not be given to the program's free.
 * Static only: in a static link the library's malloc object is simply not
 * linked in; a dynamic program relies on the loader for the same facts. */
// vela-test: static-only
// vela-test: cflags=-fno-builtin
#include "check.h"
#include <errno.h>
#include <malloc.h>
#include <stddef.h>
#include <stdint.h>
#include <stdlib.h>

/* A bump allocator over an arena that reads as 0xA5 until used. */
static _Alignas(16) unsigned char arena[1 << 16];
static size_t used;
static int mallocs, frees;

void *malloc(size_t n)
{
    mallocs++;
    n = (n + 15) & ~(size_t)15;
    if (n > sizeof arena - used) {
        errno = ENOMEM;
        return NULL;
    }
    void *p = arena + used;
    used += n ? n : 16;
    return p;
}

void free(void *p)
{
    if (p) {
        frees++;
        CHECK((unsigned char *)p >= arena && (unsigned char *)p < arena + sizeof arena);
    }
}

int main(void)
{
    for (size_t i = 0; i < sizeof arena; i++)
        arena[i] = 0xA5;
    static const size_t sizes[] = {1, 16, 100, 5000, 20000};
    for (unsigned i = 0; i < sizeof sizes / sizeof *sizes; i++) {
        CASE_AT(i);
        int before = mallocs;
        unsigned char *p = calloc(1, sizes[i]);
        CHECK(p >= arena && p < arena + sizeof arena);
        CHECK_INT(mallocs, before + 1);
        size_t bad = 0;
        for (size_t k = 0; k < sizes[i]; k++)
            bad += p[k] != 0;
        CHECK_UINT(bad, 0);
        free(p);
    }
    CASE_AT(-1);
    CHECK_INT(frees, 5);

    errno = 0;
    CHECK_PTR(aligned_alloc(64, 100), NULL);
    CHECK_INT(errno, ENOMEM);
    errno = 0;
    CHECK_PTR(memalign(64, 100), NULL);
    CHECK_INT(errno, ENOMEM);
    void *q = (void *)1;
    CHECK_INT(posix_memalign(&q, 64, 100), ENOMEM);
    CHECK_PTR(q, (void *)1);
    /* The power-of-two check still comes first. */
    errno = 0;
    CHECK_PTR(aligned_alloc(48, 100), NULL);
    CHECK_INT(errno, EINVAL);
    return check_done();
}
