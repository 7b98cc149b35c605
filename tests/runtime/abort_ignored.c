/* abort ends the process by SIGABRT even when SIGABRT is ignored. */
// vela-test: expect-signal=6
// vela-test: expect-silent
#include <stdlib.h>
#include <sys/syscall.h>

int main(void)
{
    struct { void (*h)(int); unsigned long flags; void (*r)(void); unsigned long mask[2]; }
        sa = {(void (*)(int))1 /* SIG_IGN */, 0, 0, {0, 0}};
    if (syscall(SYS_rt_sigaction, 6, &sa, 0, 8))
        return 1;
    abort();
}
