/* A write just before a block, into its slot header, caught by free.
 * The allocator must end the process at once by SIGSEGV, printing nothing.
 * The write sets the slot index past the group's last slot.  (A change of
 * the offset field by one unit is not always detectable: it can name a
 * legitimate position inside a neighbouring group's slot, as it does for
 * the loader's donated groups in a dynamic program.) */
// vela-test: expect-signal=11
// vela-test: expect-silent
// vela-test: cflags=-fno-builtin
#include <malloc.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

int main(void)
{
    void *keep = malloc(60);
    char *p = malloc(60);
    p[-3] |= 0x1f;
    free(p);
    free(keep);
    (void)!write(1, "survived\n", 9);
    return 0;
}
