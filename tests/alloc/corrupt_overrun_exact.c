/* A block that fills its slot exactly (no reserved bytes): the byte past
 * it is the check byte in front of the next slot, caught by free.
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
    char *p = malloc(12);
    char *next = malloc(12);
    memset(p, 1, 13);
    free(p);
    free(next);
    (void)!write(1, "survived\n", 9);
    return 0;
}
