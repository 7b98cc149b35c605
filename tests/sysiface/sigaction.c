/* sigaction round trips and the flags the kernel acts on: the old action
 * reads back handler, mask and flags; sa_mask and the signal itself are
 * blocked while the handler runs (not the signal with SA_NODEFER);
 * SA_RESETHAND puts SIG_DFL back after one delivery; signal() returns the
 * previous handler and SIG_ERR for a bad number. */
// vela-test: diff
#include <errno.h>
#include <signal.h>
#include <stdio.h>
#include <string.h>

static volatile int calls, usr1_blocked_inside, usr2_blocked_inside, int_blocked_inside;

static void on_usr1(int sig)
{
    (void)sig;
    sigset_t m;
    sigprocmask(SIG_BLOCK, NULL, &m);
    usr1_blocked_inside = sigismember(&m, SIGUSR1);
    usr2_blocked_inside = sigismember(&m, SIGUSR2);
    int_blocked_inside = sigismember(&m, SIGINT);
    calls++;
}

static void other(int sig) { (void)sig; }

static void deliver(const char *what, int flags)
{
    struct sigaction sa, old;
    memset(&sa, 0, sizeof sa);
    sa.sa_handler = on_usr1;
    sa.sa_flags = flags;
    sigemptyset(&sa.sa_mask);
    sigaddset(&sa.sa_mask, SIGUSR2);
    sigaction(SIGUSR1, &sa, NULL);
    memset(&old, 0, sizeof old);
    sigaction(SIGUSR1, NULL, &old);
    printf("%s: handler back=%d flags back=%d mask usr2=%d int=%d\n", what, old.sa_handler == on_usr1,
           (old.sa_flags & (SA_RESTART | SA_NODEFER | SA_RESETHAND)) == flags,
           sigismember(&old.sa_mask, SIGUSR2), sigismember(&old.sa_mask, SIGINT));
    calls = 0;
    raise(SIGUSR1);
    printf("  inside: usr1 blocked=%d usr2 blocked=%d int blocked=%d calls=%d\n", usr1_blocked_inside,
           usr2_blocked_inside, int_blocked_inside, calls);
    sigaction(SIGUSR1, NULL, &old);
    printf("  after: %s\n", old.sa_handler == SIG_DFL ? "SIG_DFL" : old.sa_handler == on_usr1 ? "handler" : "?");
}

int main(void)
{
    deliver("plain", 0);
    deliver("SA_RESTART|SA_NODEFER", SA_RESTART | SA_NODEFER);
    deliver("SA_RESETHAND", SA_RESETHAND);

    printf("signal first: %s\n", signal(SIGUSR2, other) == SIG_DFL ? "SIG_DFL" : "?");
    printf("signal again: %s\n", signal(SIGUSR2, SIG_IGN) == other ? "other" : "?");
    printf("signal back: %s\n", signal(SIGUSR2, SIG_DFL) == SIG_IGN ? "SIG_IGN" : "?");
    errno = 0;
    printf("signal(0): %s %s\n", signal(0, other) == SIG_ERR ? "SIG_ERR" : "?", errno == EINVAL ? "EINVAL" : "?");
    errno = 0;
    printf("signal(SIGKILL): %s %s\n", signal(SIGKILL, other) == SIG_ERR ? "SIG_ERR" : "?",
           errno == EINVAL ? "EINVAL" : "?");
    struct sigaction old;
    printf("sigaction(SIGKILL, NULL, &old): %d\n", sigaction(SIGKILL, NULL, &old));
    return 0;
}
