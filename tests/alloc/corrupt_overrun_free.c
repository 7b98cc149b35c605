/* One byte written past the requested size, caught by free.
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
    char *p = malloc(20);
    memset(p, 1, 21);
    free(p);
    (void)!write(1, "survived\n", 9);
    return 0;
}
