/* After relocation a library's RELRO range is read-only: the relocated
 * value is there, and a store into it faults.
 *
 * vela-test: dynamic-only
 * vela-test: build-lib=fixtures/relro.c:librelro.so
 * vela-test: ldflags=-Wl,-rpath,@LIBS@ -lrelro
 * vela-test: expect-signal=11
 */
#include "check.h"

const char *const *relro_pointer_addr(void);

int main(void)
{
    const char *const *p = relro_pointer_addr();
    CHECK_STR(*p, "fixed");
    if (check_done())
        return 1;
    *(const char **)p = 0; /* must fault */
    return 0;
}
