/* Freeing a block again after its slot was handed out anew: the stale
 * pointer no longer carries a slot header (the new block sits one unit
 * further into the slot).
 * The allocator must end the process at once by SIGSEGV, printing nothing. */
// vela-test: expect-signal=11
// vela-test: expect-silent
// vela-test: cflags=-fno-builtin
#include <malloc.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

int main(void)
{
    void *keep = malloc(1149);
    char *p = malloc(1149);
    free(p);
    char *q = malloc(1149);
    if (q == p)
        _exit(3);
    free(p);
    free(q);
    free(keep);
    (void)!write(1, "survived\n", 9);
    return 0;
}
