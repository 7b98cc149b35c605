/* realloc of a block alone in a mapping of its own: a single slot that
 * grows through larger classes into a large block and back, a little at a
 * time, keeps its contents and reports the size asked for at each step;
 * a large block shrunk by little stays where it is.  Then a block that
 * calloc takes from such released memory reads zero. */
// vela-test: cflags=-fno-builtin
#include "check.h"
#include <malloc.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

static unsigned char pattern(size_t i) { return (unsigned char)(i * 7 + (i >> 9)); }

static int intact(const unsigned char *p, size_t n)
{
    for (size_t i = 0; i < n; i++)
        if (p[i] != pattern(i))
            return 0;
    return 1;
}

int main(void)
{
    size_t n = 5000;
    unsigned char *p = malloc(n);
    CHECK(p != NULL);
    for (size_t i = 0; i < n; i++)
        p[i] = pattern(i);
    /* Up through the classes to large blocks, in uneven steps. */
    while (n < 600000) {
        size_t m = n + 1 + n / 40;
        CASE_AT(m);
        unsigned char *q = realloc(p, m);
        CHECK(q != NULL);
        CHECK(q[0] == pattern(0) && q[n - 1] == pattern(n - 1));
        for (size_t i = n; i < m; i++)
            q[i] = pattern(i);
        CHECK_UINT(malloc_usable_size(q), m);
        p = q;
        n = m;
    }
    CASE_AT(-1);
    CHECK(intact(p, n));
    /* A little smaller: the same block. */
    unsigned char *q = realloc(p, n - 20000);
    CHECK_PTR(q, p);
    n -= 20000;
    CHECK_UINT(malloc_usable_size(q), n);
    /* And down again. */
    while (n > 100) {
        size_t m = n - n / 7;
        CASE_AT(m);
        q = realloc(p, m);
        CHECK(q != NULL);
        CHECK_UINT(malloc_usable_size(q), m);
        CHECK(q[0] == pattern(0) && q[m - 1] == pattern(m - 1));
        p = q;
        n = m;
    }
    CASE_AT(-1);
    CHECK(intact(p, n));
    free(p);

    /* Lone blocks of many sizes, dirtied and freed, then calloc. */
    for (size_t s = 20000; s < 130000; s += 9000) {
        CASE_AT(s);
        unsigned char *d = malloc(s);
        CHECK(d != NULL);
        memset(d, 0xEE, s);
        free(d);
        unsigned char *z = calloc(1, s - 3000);
        CHECK(z != NULL);
        size_t dirty = 0;
        for (size_t i = 0; i < s - 3000; i++)
            dirty += z[i] != 0;
        CHECK_UINT(dirty, 0);
        free(z);
    }
    return check_done();
}
