/* abort ends the process by SIGABRT even when the program catches SIGABRT
 * with a handler that returns; exit handlers do not run. */
// vela-test: expect-signal=6
// vela-test: expect-stdout=abort_caught.out
#include <stdlib.h>
#include <sys/syscall.h>
#include <unistd.h>

static void handler(int sig) { (void)sig; (void)!write(1, "handler\n", 8); }
static void not_run(void) { (void)!write(1, "atexit ran\n", 11); }

int main(void)
{
    /* The kernel's sigaction record on this target; installed raw so that
     * the test needs nothing but abort itself. */
    struct { void (*h)(int); unsigned long flags; void (*r)(void); unsigned long mask[2]; }
        sa = {handler, 0x10000000 /* SA_RESTART */, 0, {0, 0}};
    atexit(not_run);
    if (syscall(SYS_rt_sigaction, 6, &sa, 0, 8))
        return 1;
    abort();
}
