/* A block forged with a consistent slot header, group header and group
 * descriptor, but outside the allocator's descriptor areas: the check
 * value at the start of the descriptor's 4096-byte area does not match.
 * The allocator must end the process at once by SIGSEGV, printing nothing. */
// vela-test: expect-signal=11
// vela-test: expect-silent
// vela-test: cflags=-fno-builtin
#include <malloc.h>
#include <stdint.h>
#include <stdlib.h>
#include <unistd.h>

static _Alignas(4096) unsigned char area[4096];
static _Alignas(16) unsigned char group[64];

static void put32(unsigned char *p, uint32_t v)
{
    p[0] = v >> 24, p[1] = v >> 16, p[2] = v >> 8, p[3] = v;
}

int main(void)
{
    free(malloc(10)); /* the allocator has drawn its check value */
    unsigned char *d = area + 16;              /* first descriptor place */
    put32(d + 8, (uint32_t)(uintptr_t)group);  /* group */
    d[20] = 1 << 3;                            /* last index 1, class 0 */
    put32(group, (uint32_t)(uintptr_t)d);
    put32(area + 12, 170);
    /* Slot 1 at storage + 16: offset 1 unit, index 1, reserved count 0. */
    unsigned char *p = group + 32;
    p[-4] = 0, p[-3] = 1, p[-2] = 0, p[-1] = 1;
    free(p);
    (void)!write(1, "survived\n", 9);
    return 0;
}
