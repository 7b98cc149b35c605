/* The mapping of a released group is kept for a later group, which must
 * see it as fresh memory although the old group's data is still there:
 * - a lone block made smaller than its class (calloc trusts it to be
 *   zero) reuses kept memory cleared;
 * - a mapped group of several slots reuses a kept mapping whose slot
 *   boundaries held another class's data: blocks frame, grow in place,
 *   report their size and free as in a new mapping;
 * - what is kept stays within its bound, and a mapping that is not kept
 *   is unmapped.
 * White-box (heapview.h), run by kept_maps.sh. */
// vela-test: cflags=-fno-builtin
#include "check.h"
#include "heapview.h"
#include <malloc.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>
#include <sys/syscall.h>
#include <unistd.h>

using vela::heap::kept_maps;

static bool is_kept(const void *base)
{
    for (int i = 0; i < kept_maps.count; i++)
        if (kept_maps.base[i] == base)
            return true;
    return false;
}

static bool is_mapped(const void *page)
{
    unsigned char v;
    return syscall(SYS_mincore, (uintptr_t)page & ~(uintptr_t)4095, 4096, &v) == 0;
}

int main()
{
    /* 60000 bytes: class 43 (65520-byte slots), mapped alone in 61440
     * bytes, so calloc does not clear it. */
    size_t big = 60000;
    unsigned char *p = (unsigned char *)malloc(big);
    view v = view_of(p);
    CHECK_UINT(v.last_idx, 0);
    CHECK_UINT(v.maplen, 15);
    memset(p, 0xA5, big);
    free(p);
    CHECK(is_kept(v.group));
    unsigned char *q = (unsigned char *)calloc(1, big);
    CHECK_PTR(view_of(q).group, v.group);
    size_t nonzero = 0;
    for (size_t i = 0; i < big; i++)
        nonzero += q[i] != 0;
    CHECK_UINT(nonzero, 0);
    free(q);

    /* 2500 bytes: class 25, three slots in a two-page mapping.  Its
     * groups reuse the 60000-byte block's kept memory, whose bytes at
     * the new slot boundaries are not zero. */
    void *fill = malloc(big);
    memset(fill, 0x5A, big);
    const void *fill_group = view_of(fill).group;
    free(fill);
    enum { N = 2500, K = 3 };
    unsigned char *b[K];
    for (int i = 0; i < K; i++) {
        CASE_AT(i);
        b[i] = (unsigned char *)malloc(N);
        CHECK(b[i] != NULL);
        CHECK_PTR(view_of(b[i]).group, fill_group);
        CHECK_UINT(malloc_usable_size(b[i]), N);
        memset(b[i], i + 1, N);
    }
    CASE_AT(-1);
    for (int i = 0; i < K; i++) {
        CASE_AT(i);
        unsigned char *r = (unsigned char *)realloc(b[i], N + 100);
        CHECK_PTR(r, b[i]);
        CHECK(r[0] == i + 1 && r[N - 1] == i + 1);
        CHECK_UINT(malloc_usable_size(r), N + 100);
        free(r);
    }
    CASE_AT(-1);

    /* Releasing more than the bound holds: the bound is kept, and every
     * released mapping is either kept or given back, none lost. */
    enum { M = 24 };
    unsigned char *m[M];
    const void *groups[M];
    for (int i = 0; i < M; i++) {
        m[i] = (unsigned char *)malloc(big + 4096 * i);
        groups[i] = view_of(m[i]).group;
    }
    for (int i = 0; i < M; i++)
        free(m[i]);
    CHECK(kept_maps.count <= vela::heap::kKeptMaps);
    CHECK(kept_maps.bytes <= vela::heap::kKeptBytes);
    size_t sum = 0;
    for (int i = 0; i < kept_maps.count; i++)
        sum += kept_maps.len[i];
    CHECK_UINT(sum, kept_maps.bytes);
    int unmapped = 0;
    for (int i = 0; i < M; i++) {
        CASE_AT(i);
        CHECK(is_kept(groups[i]) || !is_mapped(groups[i]));
        unmapped += !is_kept(groups[i]);
    }
    CASE_AT(-1);
    CHECK(unmapped >= M - vela::heap::kKeptMaps);
    return check_done();
}
