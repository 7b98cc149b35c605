/* realloc of a block already freed.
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
    void *keep = malloc(60);
    char *p = malloc(60);
    free(p);
    p = realloc(p, 30);
    free(p);
    free(keep);
    (void)!write(1, "survived\n", 9);
    return 0;
}
