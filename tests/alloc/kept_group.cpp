/* The last group of a class nested in a larger class's slot is kept when
 * its blocks are all freed: a program that frees its only block of a size
 * and asks for another gets it from the same group, with no group (and no
 * parent slot, nor a mapping above that) made again.  A second group of
 * the class, nested too, is still given back once entirely free.
 * White-box (heapview.h), run by kept_group.sh. */
#include "check.h"
#include "heapview.h"
#include <stdlib.h>

#define N 40 /* a small class: its groups nest in a larger class's slot */

int main()
{
    void *p = malloc(N);
    view first = view_of(p);
    CHECK_UINT(first.maplen, 0);
    const vela::heap::Group *g = first.group;
    unsigned slots = first.last_idx + 1;
    free(p);
    for (int i = 0; i < 1000; i++) {
        CASE_AT(i);
        void *q = malloc(N);
        CHECK_PTR(view_of(q).group, g);
        free(q);
    }
    CASE_AT(-1);

    /* Fill the group and one block beyond it: a second group.  Freeing
     * the first group's blocks empties it while the second is on the
     * list: the first is given back (its group header loses its
     * descriptor, and its parent slot is freed).  The second, now the
     * class's last, stays when emptied. */
    void *blocks[64];
    for (unsigned i = 0; i <= slots; i++)
        blocks[i] = malloc(N);
    const vela::heap::Group *second = view_of(blocks[slots]).group;
    CHECK(second != g);
    CHECK_UINT(view_of(blocks[slots]).maplen, 0);
    for (unsigned i = 0; i < slots; i++)
        free(blocks[i]);
    CHECK_PTR(g->meta, (void *)0);
    free(blocks[slots]);
    CHECK(second->meta != (void *)0);
    void *r = malloc(N);
    CHECK_PTR(view_of(r).group, second);
    free(r);
    return check_done();
}
