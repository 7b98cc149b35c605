/* A group that becomes the head of its class's list while none of its
 * activated slots is free.  When the head group is released, the next
 * group is activated at once; here that finds nothing to activate (its
 * free slots all lie beyond its active index), which is a legitimate
 * state, not corruption: the next allocation raises the active index.
 * 2500 bytes is class 25 (2720-byte slots); its first groups have three
 * slots in two pages, of which only slot 0 starts out active.  White-box
 * (heapview.h), run by activation.sh. */
#include "check.h"
#include "heapview.h"
#include <malloc.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>
#include <sys/syscall.h>
#include <unistd.h>

#define N 2500

int main()
{
    /* X: three slots, filled; the fourth block starts group Y. */
    unsigned char *a = (unsigned char *)malloc(N), *b = (unsigned char *)malloc(N);
    unsigned char *c = (unsigned char *)malloc(N), *d = (unsigned char *)malloc(N);
    struct view x = view_of(a), y = view_of(d);
    CHECK_UINT(x.sizeclass, 25);
    CHECK_UINT(x.last_idx, 2);
    CHECK_PTR(view_of(c).group, x.group);
    CHECK(y.group != x.group);
    CHECK_UINT(y.active, 0);
    CHECK_UINT(y.freed, 6);   /* slots 1 and 2, not yet active */

    /* Freeing in the full X puts it back on the list behind Y; the next
     * allocation moves the head on to X and takes its free slot. */
    free(a);
    unsigned char *e = (unsigned char *)malloc(N);
    CHECK_PTR(view_of(e).group, x.group);

    /* X becomes entirely free and is released; Y, the new head, has no
     * free slot at or below its active index. */
    const vela::heap::Descriptor *xd = x.group->meta;
    free(b);
    free(c);
    free(e);
    CHECK(xd->mem != x.group);
    y = view_of(d);
    CHECK_UINT(y.avail, 0);
    CHECK_UINT(y.freed, 6);

    /* The allocator carries on from there. */
    unsigned char *f = (unsigned char *)malloc(N), *g = (unsigned char *)malloc(N);
    CHECK_PTR(view_of(f).group, y.group);
    CHECK_PTR(view_of(g).group, y.group);
    CHECK(f != d && g != d && f != g);
    memset(d, 1, N);
    memset(f, 2, N);
    memset(g, 3, N);
    CHECK(d[N - 1] == 1 && f[N - 1] == 2 && g[0] == 3);
    free(d);
    free(f);
    free(g);
    return check_done();
}
