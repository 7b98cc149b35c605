/* A static program with a little TLS keeps the built-in area inside the
 * library's data; its variables start from their initial values. */
// vela-test: static-only
#include "check.h"
#include <errno.h>

void *pthread_self(void);
extern char __bss_start[], _end[];

static _Thread_local int counter = 5;
static _Thread_local char zeros[8];

int main(void)
{
    char *self = pthread_self();
    int i;
    CHECK(self >= __bss_start && self < _end);
    CHECK_INT(counter, 5);
    for (i = 0; i < 8; i++)
        CHECK_INT(zeros[i], 0);
    counter++;
    CHECK_INT(counter, 6);
    /* errno lives in the descriptor, at a fixed place below the thread pointer. */
    CHECK((char *)&errno > self && (char *)&errno < self + 116);
    return check_done();
}
