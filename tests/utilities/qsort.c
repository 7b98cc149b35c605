/* qsort and qsort_r: every size up to 300 and some large ones, over
 * random, sorted, reverse, all-equal and organ-pipe keys, at element widths
 * from 1 to 300 bytes (past the 256-byte move buffer, and unaligned).
 * After each sort the keys must be in order and the elements, all of their
 * bytes, a permutation of the input: a lost or half-moved element changes
 * the order-independent digest.  Sorted input must cost close to n
 * comparisons; an empty sort none at all.
 * vela-test: cflags=-fno-builtin */
#include "../lib/check.h"
#include <stdlib.h>
#include <string.h>

enum { RANDOM, SORTED, REVERSE, EQUAL, ORGAN, PATTERNS };
static const char *pattern_name[] = {"random", "sorted", "reverse", "equal", "organ-pipe"};

static unsigned long long rng = 0x243F6A8885A308D3ull;
static unsigned rnd(void)
{
    rng ^= rng << 13, rng ^= rng >> 7, rng ^= rng << 17;
    return (unsigned)(rng >> 32);
}

static size_t width;
static long comparisons;

/* The key is the element's first two bytes (one for width 1), big-endian. */
static unsigned key_of(const unsigned char *e) { return width == 1 ? e[0] : (unsigned)e[0] << 8 | e[1]; }

static int cmp(const void *a, const void *b)
{
    comparisons++;
    unsigned x = key_of(a), y = key_of(b);
    return (x > y) - (x < y);
}

static int cmp_r(const void *a, const void *b, void *arg)
{
    (*(long *)arg)++;
    return -cmp(a, b); /* descending: shows the argument and the function are the caller's */
}

static unsigned key_for(int pattern, size_t i, size_t n)
{
    switch (pattern) {
    case RANDOM: return rnd() & 0xFFFF;
    case SORTED: return (unsigned)((unsigned long long)i * 0xFFFF / (n ? n : 1));
    case REVERSE: return (unsigned)((unsigned long long)(n - i) * 0xFFFF / (n ? n : 1));
    case EQUAL: return 0x1234;
    default: return (unsigned)(i < n / 2 ? i : n - i); /* organ pipe */
    }
}

static void fill(unsigned char *base, size_t n, int pattern)
{
    for (size_t i = 0; i < n; i++) {
        unsigned char *e = base + i * width;
        unsigned k = key_for(pattern, i, n) & (width == 1 ? 0xFF : 0xFFFF);
        if (width == 1) {
            e[0] = (unsigned char)k;
            continue;
        }
        e[0] = (unsigned char)(k >> 8), e[1] = (unsigned char)k;
        for (size_t j = 2; j < width; j++)
            e[j] = (unsigned char)rnd();
    }
}

/* Order-independent digest of the elements: the sum of a hash of each. */
static unsigned long long digest(const unsigned char *base, size_t n)
{
    unsigned long long sum = 0;
    for (size_t i = 0; i < n; i++) {
        unsigned long long h = 1469598103934665603ull;
        for (size_t j = 0; j < width; j++)
            h = (h ^ base[i * width + j]) * 1099511628211ull;
        sum += h;
    }
    return sum;
}

static int in_order(const unsigned char *base, size_t n, int descending)
{
    for (size_t i = 1; i < n; i++) {
        unsigned a = key_of(base + (i - 1) * width), b = key_of(base + i * width);
        if (descending ? a < b : a > b)
            return 0;
    }
    return 1;
}

static unsigned char buf[100000 * 8 + 300 * 300];

static void one(size_t n, size_t w, int pattern, size_t misalign, int with_arg)
{
    width = w;
    unsigned char *base = buf + misalign;
    fill(base, n, pattern);
    unsigned long long before = digest(base, n);
    long count = 0;
    if (with_arg)
        qsort_r(base, n, w, cmp_r, &count);
    else
        qsort(base, n, w, cmp);
    if (!in_order(base, n, with_arg) || digest(base, n) != before) {
        check_put("n=");
        check_put_ll((long long)n, 0);
        check_put(" width=");
        check_put_ll((long long)w, 0);
        check_put(" ");
        check_put(pattern_name[pattern]);
        check_put(with_arg ? " qsort_r\n" : " qsort\n");
        CHECK(!"sorted permutation");
    }
    if (with_arg)
        CHECK(count > 0 || n < 2);
}

int main(void)
{
    /* Every size up to 300 at the int width, all patterns. */
    for (size_t n = 0; n <= 300; n++)
        for (int p = 0; p < PATTERNS; p++)
            one(n, 4, p, 0, 0);
    /* Widths 1..300, unaligned as well, at a few sizes. */
    static const size_t sizes[] = {2, 3, 17, 100, 257};
    for (size_t w = 1; w <= 300; w++)
        for (size_t s = 0; s < sizeof sizes / sizeof *sizes; s++)
            one(sizes[s], w, (int)((w + s) % PATTERNS), w % 3, (int)(w & 1));
    /* Large inputs. */
    static const size_t large[] = {1000, 4096, 10007, 100000};
    for (size_t s = 0; s < sizeof large / sizeof *large; s++)
        for (int p = 0; p < PATTERNS; p++)
            one(large[s], large[s] > 50000 ? 8 : 4, p, 0, p == ORGAN);

    /* Near-linear on sorted input: a heap sort would need about n log2 n
     * (1.3 million for 100,000). */
    width = 4;
    fill(buf, 100000, SORTED);
    comparisons = 0;
    qsort(buf, 100000, 4, cmp);
    CHECK(comparisons < 3 * 100000);

    /* Nothing to sort: no comparison at all, nothing touched. */
    comparisons = 0;
    qsort(buf, 0, 4, cmp);
    qsort(buf, 5, 0, cmp);
    qsort(NULL, 0, 0, cmp);
    CHECK_INT(comparisons, 0);
    return check_done();
}
