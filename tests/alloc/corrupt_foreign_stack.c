/* A pointer into the stack handed to free.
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
    _Alignas(16) char buf[64];
    memset(buf, 0, sizeof buf);
    free(buf + 32);
    (void)!write(1, "survived\n", 9);
    return 0;
}
