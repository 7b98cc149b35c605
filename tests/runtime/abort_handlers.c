/* abort ends the process by SIGABRT even when the handlers of every signal
 * its path can raise (SIGABRT, then SIGSEGV and SIGTRAP from its last
 * resort) return: the handler for SIGABRT runs once, for the first raise,
 * and nothing after abort's call prints. */
// vela-test: expect-signal=6
// vela-test: expect-stdout=abort_handlers.out
#include <stdlib.h>
#include <sys/syscall.h>
#include <unistd.h>

static void handler(int sig)
{
    char line[] = {'s', 'i', 'g', ' ', (char)('0' + sig / 10), (char)('0' + sig % 10), '\n'};
    (void)!write(1, line, sizeof line);
}

int main(void)
{
    /* The kernel's sigaction record on this target, installed raw so that
     * the test needs nothing but abort itself. */
    struct { void (*h)(int); unsigned long flags; void (*r)(void); unsigned long mask[2]; }
        sa = {handler, 0x10000000 /* SA_RESTART */, 0, {0, 0}};
    static const int sigs[] = {6 /* SIGABRT */, 11 /* SIGSEGV */, 5 /* SIGTRAP */};
    for (unsigned i = 0; i < sizeof sigs / sizeof *sigs; i++)
        if (syscall(SYS_rt_sigaction, sigs[i], &sa, 0, 8))
            return 1;
    abort();
    (void)!write(1, "returned\n", 9);
    return 0;
}
