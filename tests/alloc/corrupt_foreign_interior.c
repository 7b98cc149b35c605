/* A pointer into the middle of a live block handed to free.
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
    char *p = malloc(200);
    memset(p, 0, 200);
    free(p + 64);
    (void)!write(1, "survived\n", 9);
    return 0;
}
