/* One byte written past the requested size, caught by malloc_usable_size.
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
    char *p = malloc(40);
    memset(p, 1, 41);
    if (malloc_usable_size(p) == 40)
        _exit(3);
    (void)!write(1, "survived\n", 9);
    return 0;
}
