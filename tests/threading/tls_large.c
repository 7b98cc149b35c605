/* A static program whose TLS does not fit the built-in area, with a
 * 64-byte aligned variable, gets an area of its own; initial values and
 * zero-filled tails are right. */
// vela-test: static-only
#include "check.h"
#include <stdint.h>

void *pthread_self(void);
extern char __bss_start[], _end[];

static _Thread_local char image[300] = {1, 2, 3};
static _Thread_local int aligned __attribute__((aligned(64))) = 77;
static _Thread_local long tail[64];

int main(void)
{
    char *self = pthread_self();
    int i;
    CHECK(!(self >= __bss_start && self < _end));
    CHECK_INT(image[0] + image[1] + image[2], 6);
    for (i = 3; i < 300; i++)
        CHECK_INT(image[i], 0);
    CHECK_INT(aligned, 77);
    CHECK_INT((uintptr_t)&aligned % 64, 0);
    for (i = 0; i < 64; i++)
        CHECK_INT(tail[i], 0);
    return check_done();
}
