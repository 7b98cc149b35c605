/* lfind, lsearch, bsearch and insque/remque, against the peer.  bsearch
 * is called both as the header's in-place expansion (this is built
 * optimised) and through a pointer, which reaches the library's function:
 * the two must pick the same element, equal ones included.
 * vela-test: diff
 * vela-test: cflags=-fno-builtin */
#define _GNU_SOURCE
#include <search.h>
#include <stdio.h>
#include <stdlib.h>

static int cmp(const void *a, const void *b)
{
    int x = *(const int *)a, y = *(const int *)b;
    return (x > y) - (x < y);
}

struct q {
    struct q *next, *prev;
    int id;
};

int main(void)
{
    int arr[8] = {5, 3, 9};
    size_t n = 3;
    int k = 9, m = 4;
    int *p = lfind(&k, arr, &n, sizeof(int), cmp);
    printf("lfind 9: %d\n", p ? (int)(p - arr) : -1);
    printf("lfind 4: %s\n", lfind(&m, arr, &n, sizeof(int), cmp) ? "found" : "null");
    p = lsearch(&m, arr, &n, sizeof(int), cmp);
    printf("lsearch 4: at %d, n=%zu, value %d\n", (int)(p - arr), n, arr[3]);
    p = lsearch(&m, arr, &n, sizeof(int), cmp);
    printf("lsearch 4 again: at %d, n=%zu\n", (int)(p - arr), n);

    void *(*volatile library_bsearch)(const void *, const void *, size_t, size_t,
                                      int (*)(const void *, const void *)) = bsearch;
    int sorted[101];
    for (int i = 0; i < 101; i++)
        sorted[i] = 2 * i;
    for (int nel = 0; nel <= 101; nel += 25)
        for (int key = -1; key <= 203; key += 17) {
            int *f = bsearch(&key, sorted, (size_t)nel, sizeof(int), cmp);
            int *g = library_bsearch(&key, sorted, (size_t)nel, sizeof(int), cmp);
            printf("bsearch %d in %d: %d%s\n", key, nel, f ? (int)(f - sorted) : -1, f == g ? "" : " MISMATCH");
        }
    int equal[9] = {0}, zero = 0;
    for (int nel = 1; nel <= 9; nel++)
        printf("bsearch equal in %d: %d %d\n", nel, (int)((int *)bsearch(&zero, equal, nel, sizeof(int), cmp) - equal),
               (int)((int *)library_bsearch(&zero, equal, nel, sizeof(int), cmp) - equal));

    struct q a = {0, 0, 1}, b = {0, 0, 2}, c = {0, 0, 3};
    insque(&a, NULL);
    insque(&b, &a);
    insque(&c, &a); /* a c b */
    for (struct q *e = &a; e; e = e->next)
        printf("q %d (prev %d)\n", e->id, e->prev ? e->prev->id : 0);
    remque(&c);
    for (struct q *e = &a; e; e = e->next)
        printf("after remque q %d (prev %d)\n", e->id, e->prev ? e->prev->id : 0);
    return 0;
}
