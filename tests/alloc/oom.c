/* Running out of memory is never a crash: with the address space capped,
 * every entry point fails with null and ENOMEM once nothing is left, the
 * blocks already held stay intact, and after freeing them the heap serves
 * again.
 *
 * The cap is RLIMIT_AS at 256 MiB.  qemu-user accepts that limit but does
 * not apply it to the guest; there the 32-bit address space itself is the
 * cap.  Either way the work is bounded: large blocks are 4 MiB mappings of
 * which only the first and last page are touched, at most 1100 of them
 * (more than a 32-bit space holds), and the small blocks that fill what is
 * left are counted against a fixed limit. */
// vela-test: cflags=-fno-builtin
#include "check.h"
#include <errno.h>
#include <malloc.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>
#include <sys/syscall.h>
#include <unistd.h>

#define BIG (4u << 20)
#define MAX_BIG 1100
#define SMALL 1000
#define MAX_SMALL 60000

static unsigned char *big[MAX_BIG];
static unsigned char *small[MAX_SMALL];

int main(void)
{
    /* setrlimit(RLIMIT_AS) by its system call: the kernel's own record
     * of two unsigned longs, and resource number 9 on this target. */
    struct { unsigned long cur, max; } cap = {256ul << 20, 256ul << 20};
    CHECK_INT(syscall(SYS_setrlimit, 9, &cap), 0);

    /* A block held across the exhaustion, to show it stays intact. */
    unsigned char *held = malloc(200);
    CHECK(held != NULL);
    memset(held, 0x3C, 200);

    int nbig = 0, nsmall = 0;
    errno = 0;
    while (nbig < MAX_BIG && (big[nbig] = malloc(BIG)) != NULL) {
        big[nbig][0] = 1;
        big[nbig][BIG - 1] = 2;
        nbig++;
    }
    CHECK(nbig < MAX_BIG);
    CHECK_INT(errno, ENOMEM);

    /* Fill what is left with small blocks: groups, nested groups and
     * descriptor areas run out too. */
    errno = 0;
    while (nsmall < MAX_SMALL && (small[nsmall] = malloc(SMALL)) != NULL) {
        small[nsmall][0] = (unsigned char)nsmall;
        nsmall++;
    }
    CHECK(nsmall < MAX_SMALL);
    CHECK_INT(errno, ENOMEM);

    /* Every entry point now refuses cleanly. */
    static const char *const names[] = {"malloc", "calloc", "realloc", "reallocarray",
                                        "aligned_alloc", "memalign", "valloc"};
    for (int i = 0; i < 7; i++) {
        CASE_AT(i);
        void *p = (void *)1;
        errno = 0;
        switch (i) {
        case 0: p = malloc(BIG); break;
        case 1: p = calloc(BIG / 8, 8); break;
        case 2: p = realloc(held, BIG); break;
        case 3: p = reallocarray(held, BIG / 8, 8); break;
        case 4: p = aligned_alloc(4096, BIG); break;
        case 5: p = memalign(65536, BIG); break;
        case 6: p = valloc(BIG); break;
        }
        if (p) {
            check_put(names[i]);
            check_put(" succeeded with the address space exhausted\n");
        }
        CHECK_PTR(p, NULL);
        CHECK_INT(errno, ENOMEM);
    }
    CASE_AT(-1);
    void *q = (void *)1;
    CHECK_INT(posix_memalign(&q, 4096, BIG), ENOMEM);
    CHECK_PTR(q, (void *)1);

    /* Nothing was lost or damaged along the way. */
    size_t bad = 0;
    for (int i = 0; i < 200; i++)
        bad += held[i] != 0x3C;
    CHECK_UINT(bad, 0);
    CHECK_UINT(malloc_usable_size(held), 200);
    for (int i = 0; i < nsmall; i++)
        bad += small[i][0] != (unsigned char)i;
    for (int i = 0; i < nbig; i++)
        bad += big[i][0] != 1 || big[i][BIG - 1] != 2;
    CHECK_UINT(bad, 0);

    /* Freed, the memory serves again. */
    for (int i = 0; i < nbig; i++)
        free(big[i]);
    for (int i = 0; i < nsmall; i++)
        free(small[i]);
    int again = 0;
    for (; again < 16; again++) {
        big[again] = malloc(BIG);
        if (!big[again])
            break;
        big[again][BIG - 1] = 3;
    }
    CHECK_INT(again, 16);
    for (int i = 0; i < again; i++)
        free(big[i]);
    for (again = 0; again < 1000; again++) {
        small[again] = malloc(SMALL);
        if (!small[again])
            break;
        memset(small[again], 0x11, SMALL);
    }
    CHECK_INT(again, 1000);
    for (int i = 0; i < again; i++)
        free(small[i]);
    unsigned char *r = realloc(held, 300000);
    CHECK(r != NULL);
    if (r) {
        for (int i = 0; i < 200; i++)
            bad += r[i] != 0x3C;
        CHECK_UINT(bad, 0);
        free(r);
    }
    return check_done();
}
