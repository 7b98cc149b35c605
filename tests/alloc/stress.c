/* Many thousands of mixed operations through every entry point, against a
 * shadow record of each live block: its size, alignment and fill pattern.
 * After every step the block touched is checked for contents, alignment
 * and usable size, and every live block is checked now and then, so an
 * overlap or a lost byte anywhere shows up.
 *
 * Bounded work: at most LIVE blocks live at once (a few dozen MiB at the
 * peak), a fixed operation count, and blocks above 8 KiB patterned only on
 * their first and last 2 KiB and on a 509-byte stride in between. */
// vela-test: cflags=-fno-builtin
#include "check.h"
#include <errno.h>
#include <malloc.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#ifdef STRESS_LOCKED
/* From stress_locked.cpp: sets the locks-needed flag, and reads the
 * allocator lock word, free again after every operation. */
void stress_need_locks(void);
int stress_lock_word(void);
#endif

#define LIVE 600
#define STEPS 40000
#define EDGE 2048
#define STRIDE 509

struct block {
    unsigned char *p;
    size_t n, align;
    unsigned seed;
};

static struct block live[LIVE];
static uint32_t rng = 0x12345678;

static uint32_t next(void)
{
    rng ^= rng << 13;
    rng ^= rng >> 17;
    rng ^= rng << 5;
    return rng;
}

/* Mostly small, some medium, a few large up to 3 MiB. */
static size_t pick_size(void)
{
    uint32_t r = next() % 1000;
    if (r < 600)
        return next() % 257;
    if (r < 900)
        return next() % 4097;
    if (r < 985)
        return next() % 140000;
    return next() % (3u << 20);
}

/* The patterned positions of a block of n bytes, in increasing order:
 * after position i, the next one (n when there is none). */
static size_t step_from(size_t n, size_t i)
{
    i++;
    if (n <= 4 * EDGE || i < EDGE || i >= n - EDGE)
        return i;
    size_t s = (i + STRIDE - 1) / STRIDE * STRIDE;
    return s < n - EDGE ? s : n - EDGE;
}

static unsigned char pattern(const struct block *b, size_t i) { return (unsigned char)(b->seed + i * 131); }

static void fill(const struct block *b)
{
    for (size_t i = 0; i < b->n; i = step_from(b->n, i))
        b->p[i] = pattern(b, i);
}

/* The patterned positions below upto (those of the block's recorded size)
 * still hold the pattern. */
static int intact(const struct block *b, size_t upto)
{
    for (size_t i = 0; i < upto && i < b->n; i = step_from(b->n, i))
        if (b->p[i] != pattern(b, i))
            return 0;
    return 1;
}

static void check_block(const struct block *b, long step)
{
    CASE_AT(step);
    CHECK_UINT((uintptr_t)b->p % (b->align > 16 ? b->align : 16), 0);
    CHECK_UINT(malloc_usable_size(b->p), b->n);
    CHECK(intact(b, b->n));
}

/* free, with errno left as it was. */
static void release(struct block *b, long step)
{
    errno = 777;
    free(b->p);
    CASE_AT(step);
    CHECK_INT(errno, 777);
    b->p = NULL;
}

static void resize(struct block *b, uint32_t op, long step)
{
    size_t n = pick_size();
    unsigned char *q;
    if (op < 40) {
        q = realloc(b->p, n);
    } else {
        size_t m = 1 + next() % 4;
        n /= m;
        q = reallocarray(b->p, m, n);
        n *= m;
    }
    CASE_AT(step);
    CHECK(q != NULL);
    if (!q)
        return;
    b->p = q;
    CHECK(intact(b, n));
    b->n = n;
    b->align = 16;
    CHECK_UINT(malloc_usable_size(q), n);
    fill(b);
}

static void *allocate(struct block *b, size_t *np, long step)
{
    size_t n = *np;
    size_t a = (size_t)1 << (next() % 17);
    void *q = NULL;
    b->align = 16;
    switch (next() % 8) {
    case 0: case 1: case 2:
        return malloc(n);
    case 3: {
        size_t count = n ? 1 + n % 7 : 0, size = n / 7 + 1;
        q = calloc(count, size);
        *np = n = count * size;
        if (q) {
            const unsigned char *z = q;
            size_t nonzero = 0;
            for (size_t i = 0; i < n; i += n > 8192 ? 97 : 1)
                nonzero += z[i] != 0;
            CASE_AT(step);
            CHECK_UINT(nonzero, 0);
        }
        return q;
    }
    case 4:
        b->align = a;
        return aligned_alloc(a, n);
    case 5:
        b->align = a < sizeof(void *) ? sizeof(void *) : a;
        CASE_AT(step);
        CHECK_INT(posix_memalign(&q, b->align, n), 0);
        return q;
    case 6:
        b->align = a;
        return memalign(a, n);
    default:
        if (next() % 8)
            return malloc(n);
        b->align = 4096;
        return valloc(n);
    }
}

int main(void)
{
#ifdef STRESS_LOCKED
    stress_need_locks();
#endif
    for (long step = 0; step < STEPS && check_failures <= 20; step++) {
        struct block *b = &live[next() % LIVE];
        uint32_t op = next() % 100;
        if (b->p) {
            check_block(b, step);
            if (op < 30) {
                release(b, step);
                continue;
            }
            if (op < 45) {
                resize(b, op, step);
                continue;
            }
            release(b, step);
        }
        size_t n = pick_size();
        b->seed = next();
        void *q = allocate(b, &n, step);
        CASE_AT(step);
        CHECK(q != NULL);
        b->p = q;
        b->n = q ? n : 0;
        if (q) {
            fill(b);
            check_block(b, step);
        }
        if (step % 2000 == 0)
            for (int i = 0; i < LIVE; i++)
                if (live[i].p)
                    check_block(&live[i], step);
    }
    for (int i = 0; i < LIVE; i++)
        if (live[i].p) {
            check_block(&live[i], -2);
            release(&live[i], -2);
        }
#ifdef STRESS_LOCKED
    CHECK_INT(stress_lock_word(), 0);
#endif
    return check_done();
}
