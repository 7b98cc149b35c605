/* The churn counters: a class whose group mapping is given back and made
 * again in quick succession keeps its last group once that has happened
 * a hundred times; a slow decay lets it go now and then.  Seen through
 * the group's descriptor: a released group's descriptor is cleared (its
 * memory may stay mapped, kept for a later group).
 * 4000 bytes is class 27, whose lone group here is a one-page mapping.
 * White-box (heapview.h), run by churn.sh. */
#include "check.h"
#include "heapview.h"
#include <stdlib.h>

int main()
{
    int released_first = 0, released_later = 0;
    for (int i = 0; i < 300; i++) {
        unsigned char *p = (unsigned char *)malloc(4000);
        CHECK(p != NULL);
        p[3999] = 1;
        view v = view_of(p);
        CHECK_UINT(v.sizeclass, 27);
        const vela::heap::Descriptor *d = v.group->meta;
        free(p);
        int gone = d->mem != v.group;
        if (i < 100)
            released_first += gone;
        else
            released_later += gone;
    }
    /* The first hundred recreations count up to churning; after that
     * the group stays, but for one release in each fifty reuses. */
    CHECK_INT(released_first, 100);
    CHECK(released_later >= 1 && released_later <= 8);
    return check_done();
}
