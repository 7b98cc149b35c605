/* Freeing the same block twice, with no allocation in between.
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
    void *keep = malloc(20);
    char *p = malloc(20);
    free(p);
    free(p);
    free(keep);
    (void)!write(1, "survived\n", 9);
    return 0;
}
