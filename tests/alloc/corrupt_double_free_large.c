/* Freeing a large (individually mapped) block twice.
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
    char *p = malloc(500000);
    free(p);
    free(p);
    (void)!write(1, "survived\n", 9);
    return 0;
}
