/* The malloc family's contracts: sizes, in-place and moving realloc,
 * alignment, overflow and size-limit failures, errno across free. */
// vela-test: cflags=-fno-builtin
#include "check.h"
#include <errno.h>
#include <malloc.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>
#include <sys/syscall.h>
#include <unistd.h>

static void fill(unsigned char *p, size_t n, unsigned seed)
{
    for (size_t i = 0; i < n; i++)
        p[i] = (unsigned char)(seed + i * 7);
}

static int intact(const unsigned char *p, size_t n, unsigned seed)
{
    for (size_t i = 0; i < n; i++)
        if (p[i] != (unsigned char)(seed + i * 7))
            return 0;
    return 1;
}

static void zero_and_usable(void)
{
    void *a = malloc(0), *b = malloc(0);
    CHECK(a && b && a != b);
    CHECK_UINT((uintptr_t)a % 16, 0);
    CHECK_UINT(malloc_usable_size(a), 0);
    free(a);
    free(b);
    CHECK_UINT(malloc_usable_size(NULL), 0);
    free(NULL);

    /* The size asked for, not the slot's capacity (108 for 100). */
    static const size_t sizes[] = {1, 13, 100, 108, 157, 1000, 4095, 4096, 70000, 131051,
                                   131052, 300000, 3 << 20};
    for (unsigned i = 0; i < sizeof sizes / sizeof *sizes; i++) {
        CASE_AT(i);
        unsigned char *p = malloc(sizes[i]);
        CHECK(p != NULL);
        CHECK_UINT((uintptr_t)p % 16, 0);
        CHECK_UINT(malloc_usable_size(p), sizes[i]);
        fill(p, sizes[i], i);
        CHECK(intact(p, sizes[i], i));
        free(p);
    }
    CASE_AT(-1);
}

static void realloc_cases(void)
{
    /* 100 bytes live in a 112-byte slot with room for 108. */
    unsigned char *p = malloc(100);
    fill(p, 100, 1);
    CHECK_PTR(realloc(p, 108), p);
    CHECK_UINT(malloc_usable_size(p), 108);
    unsigned char *q = realloc(p, 109);
    CHECK(q != NULL && q != p);
    CHECK(intact(q, 100, 1));
    CHECK_UINT(malloc_usable_size(q), 109);
    free(q);

    /* Shrinking stays in place down to one class below, then moves. */
    p = malloc(20);
    fill(p, 20, 2);
    CHECK_PTR(realloc(p, 1), p);
    CHECK_UINT(malloc_usable_size(p), 1);
    CHECK_UINT(p[0], 2);
    free(p);
    p = malloc(100);
    fill(p, 100, 3);
    q = realloc(p, 10);
    CHECK(q != NULL && q != p);
    CHECK(intact(q, 10, 3));
    free(q);

    /* realloc(NULL, n) allocates; large blocks grow and shrink by
     * remapping and keep their contents. */
    p = realloc(NULL, 200000);
    CHECK(p != NULL);
    fill(p, 200000, 4);
    q = realloc(p, 5 << 20);
    CHECK(q != NULL && intact(q, 200000, 4));
    CHECK_UINT(malloc_usable_size(q), 5 << 20);
    p = realloc(q, 150000);
    CHECK(p != NULL && intact(p, 150000, 4));
    q = realloc(p, 1000);
    CHECK(q != NULL && intact(q, 1000, 4));
    CHECK_UINT(malloc_usable_size(q), 1000);
    p = realloc(q, 0);
    CHECK(p != NULL);
    CHECK_UINT(malloc_usable_size(p), 0);
    free(p);

    /* A failing realloc leaves the block as it was. */
    p = malloc(50);
    fill(p, 50, 5);
    errno = 0;
    CHECK_PTR(realloc(p, 2147479551), NULL);
    CHECK_INT(errno, ENOMEM);
    errno = 0;
    CHECK_PTR(reallocarray(p, 65536, 65537), NULL);
    CHECK_INT(errno, ENOMEM);
    CHECK(intact(p, 50, 5));
    CHECK_UINT(malloc_usable_size(p), 50);
    q = reallocarray(p, 10, 10);
    CHECK(q != NULL && intact(q, 50, 5));
    CHECK_UINT(malloc_usable_size(q), 100);
    free(q);
}

static void limits(void)
{
    errno = 0;
    CHECK_PTR(malloc(2147479551), NULL);
    CHECK_INT(errno, ENOMEM);
    errno = 0;
    CHECK_PTR(malloc(SIZE_MAX), NULL);
    CHECK_INT(errno, ENOMEM);
    errno = 0;
    CHECK_PTR(calloc(65536, 65537), NULL);
    CHECK_INT(errno, ENOMEM);
    errno = 0;
    CHECK_PTR(calloc(SIZE_MAX, 2), NULL);
    CHECK_INT(errno, ENOMEM);
    void *p = calloc(0, 0x7FFFFFFF);
    CHECK(p != NULL);
    CHECK_UINT(malloc_usable_size(p), 0);
    free(p);
    p = calloc(0x7FFFFFFF, 0);
    CHECK(p != NULL);
    free(p);
}

static void alignment(void)
{
    errno = 0;
    CHECK_PTR(aligned_alloc(3, 8), NULL);
    CHECK_INT(errno, EINVAL);
    errno = 0;
    CHECK_PTR(memalign(24, 8), NULL);
    CHECK_INT(errno, EINVAL);
    errno = 0;
    CHECK_PTR(aligned_alloc(64, SIZE_MAX - 10), NULL);
    CHECK_INT(errno, ENOMEM);

    void *p = (void *)1;
    errno = 1234;
    CHECK_INT(posix_memalign(&p, 2, 8), EINVAL);
    CHECK_INT(posix_memalign(&p, 0, 8), EINVAL);
    CHECK_INT(posix_memalign(&p, 12, 8), EINVAL);
    CHECK_INT(posix_memalign(&p, 64, SIZE_MAX - 10), ENOMEM);
    CHECK_PTR(p, (void *)1);
    CHECK_INT(errno, 1234);

    /* Alignment 0 and 1 pass the power-of-two test and give 16. */
    for (size_t a = 0; a <= 65536; a = a ? a * 2 : 1) {
        static const size_t sizes[] = {0, 1, 100, 5000, 200000};
        for (unsigned i = 0; i < sizeof sizes / sizeof *sizes; i++) {
            CASE_AT(a * 10 + i);
            unsigned char *q = aligned_alloc(a, sizes[i]);
            CHECK(q != NULL);
            CHECK_UINT((uintptr_t)q % (a > 16 ? a : 16), 0);
            CHECK_UINT(malloc_usable_size(q), sizes[i]);
            fill(q, sizes[i], (unsigned)a);
            /* Aligned blocks are ordinary blocks: realloc and free take them. */
            unsigned char *r = realloc(q, sizes[i] + 40);
            CHECK(r != NULL && intact(r, sizes[i], (unsigned)a));
            free(r);
            void *m = NULL;
            CHECK_INT(posix_memalign(&m, a < 4 ? 4 : a, sizes[i]), 0);
            CHECK(m != NULL);
            CHECK_UINT((uintptr_t)m % (a < 4 ? 4 : a), 0);
            free(m);
        }
    }
    CASE_AT(-1);
    unsigned char *v = valloc(10);
    CHECK(v != NULL);
    CHECK_UINT((uintptr_t)v % 4096, 0);
    free(v);
}

static void errno_across_free(void)
{
    /* A large block is unmapped at once; errno is not disturbed. */
    unsigned char *p = malloc(1 << 20);
    CHECK(p != NULL);
    unsigned char page = 0;
    CHECK_INT(syscall(SYS_mincore, p - ((uintptr_t)p & 4095), 4096, &page), 0);
    errno = 4321;
    free(p);
    CHECK_INT(errno, 4321);
    CHECK_INT(syscall(SYS_mincore, p - ((uintptr_t)p & 4095), 4096, &page), -1);
    CHECK_INT(errno, ENOMEM);
    errno = 4321;
    void *q[40];
    for (int i = 0; i < 40; i++)
        q[i] = malloc(3000);
    for (int i = 0; i < 40; i++)
        free(q[i]);
    CHECK_INT(errno, 4321);
}

static void calloc_clears(void)
{
    /* Slots are reused dirty; calloc must clear what it hands out,
     * including blocks that span several 4096-byte blocks and are dirty
     * in only some of them. */
    static const size_t sizes[] = {1, 24, 300, 4100, 9000, 20000};
    for (unsigned i = 0; i < sizeof sizes / sizeof *sizes; i++) {
        size_t n = sizes[i];
        void *keep = malloc(n);
        for (int pattern = 0; pattern < 4; pattern++) {
            CASE_AT(i * 10 + pattern);
            unsigned char *p = malloc(n);
            if (pattern == 0)
                memset(p, 0xAA, n);
            else if (pattern == 1)
                p[n - 1] = 1;
            else if (pattern == 2)
                p[n / 2] = 1;
            else
                p[0] = 1;
            free(p);
            unsigned char *c = calloc(1, n);
            CHECK(c != NULL);
            size_t bad = 0;
            for (size_t k = 0; k < n; k++)
                bad += c[k] != 0;
            CHECK_UINT(bad, 0);
            CHECK_UINT(malloc_usable_size(c), n);
            free(c);
        }
        free(keep);
    }
    CASE_AT(-1);
    unsigned char *big = calloc(1000, 1000);
    CHECK(big != NULL);
    size_t bad = 0;
    for (size_t k = 0; k < 1000000; k += 64)
        bad += big[k] != 0;
    CHECK_UINT(bad, 0);
    free(big);

    /* A large block comes straight from a new mapping: calloc does not
     * write its pages, so they are not even made resident. */
    big = calloc(1, 1 << 20);
    CHECK(big != NULL);
    unsigned char *page = (unsigned char *)(((uintptr_t)big + 8192) & ~(uintptr_t)4095);
    unsigned char resident[64];
    CHECK_INT(syscall(SYS_mincore, page, sizeof resident * 4096, resident), 0);
    size_t touched = 0;
    for (unsigned k = 0; k < sizeof resident; k++)
        touched += resident[k] & 1;
    CHECK_UINT(touched, 0);
    CHECK_UINT(big[300000], 0);
    free(big);
}

int main(void)
{
    zero_and_usable();
    realloc_cases();
    limits();
    alignment();
    errno_across_free();
    calloc_clears();
    return check_done();
}
