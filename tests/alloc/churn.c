/* The churn counters: a class whose group mapping is given back and made
 * again in quick succession keeps its last group once that has happened
 * a hundred times; a slow decay lets it go now and then.  Seen from the
 * program: whether the page of a freed block is still mapped.
 * 4000 bytes is class 27, whose lone group here is a one-page mapping. */
// vela-test: cflags=-fno-builtin
#include "check.h"
#include <malloc.h>
#include <stdint.h>
#include <stdlib.h>
#include <sys/syscall.h>
#include <unistd.h>

int main(void)
{
    int unmapped_first = 0, unmapped_later = 0;
    for (int i = 0; i < 300; i++) {
        unsigned char *p = malloc(4000);
        CHECK(p != NULL);
        p[3999] = 1;
        uintptr_t page = (uintptr_t)p & ~(uintptr_t)4095;
        free(p);
        unsigned char v;
        int gone = syscall(SYS_mincore, page, 4096, &v) != 0;
        if (i < 100)
            unmapped_first += gone;
        else
            unmapped_later += gone;
    }
    /* The first hundred recreations count up to churning; after that
     * the group stays, but for one release in each fifty reuses. */
    CHECK_INT(unmapped_first, 100);
    CHECK(unmapped_later >= 1 && unmapped_later <= 8);
    return check_done();
}
