/* system against the peer: system(NULL), exit statuses, a command killed
 * by a signal, a missing command, SIGINT and SIGQUIT ignored in the caller
 * while the command runs (and their old actions back afterwards), SIGCHLD
 * blocked so that the caller's handler cannot reap the child first, and the
 * caller's signal mask restored.
 *
 * vela-test: diff
 * vela-test: cflags=-fno-builtin
 */
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <unistd.h>

static volatile int got_int, got_chld;
static void on_int(int s) { (void)s; got_int++; }
static void on_chld(int s) { (void)s; got_chld++; }

static void report(const char *cmd, int st)
{
    printf("%-40s -> ", cmd);
    if (st == -1)
        printf("-1\n");
    else if (WIFEXITED(st))
        printf("exit %d\n", WEXITSTATUS(st));
    else if (WIFSIGNALED(st))
        printf("signal %d\n", WTERMSIG(st));
    else
        printf("other %#x\n", st);
}

int main(void)
{
    /* The test machine has no shell to run the commands with. */
    if (access("/bin/sh", X_OK) != 0) {
        printf("SKIP: no /bin/sh\n");
        return 77;
    }
    printf("system(NULL) != 0: %d\n", system(NULL) != 0);
    static const char *const cmds[] = {
        "true", "exit 3", "exit 255", "kill -TERM $$", "kill -KILL $$",
        "vela-no-such-command 2>/dev/null", "echo from the shell",
    };
    for (size_t i = 0; i < sizeof cmds / sizeof *cmds; i++) {
        fflush(stdout);
        report(cmds[i], system(cmds[i]));
    }

    /* SIGINT to the caller during the command is ignored. */
    struct sigaction sa;
    memset(&sa, 0, sizeof sa);
    sa.sa_handler = on_int;
    sigaction(SIGINT, &sa, NULL);
    sa.sa_handler = on_chld;
    sigaction(SIGCHLD, &sa, NULL);
    report("kill -INT $PPID; exit 5", system("kill -INT $PPID; exit 5"));
    printf("SIGINT handler ran: %d\n", got_int);
    struct sigaction now;
    sigaction(SIGINT, NULL, &now);
    printf("SIGINT handler back: %d\n", now.sa_handler == on_int);
    /* The command gets SIGINT's default action back: it dies of it. */
    report("kill -INT $$", system("kill -INT $$"));
    /* SIGCHLD was blocked: its handler runs once the mask is back, and
     * system still saw the child's status. */
    printf("SIGCHLD handler ran: %d\n", got_chld > 0);

    sigset_t block, seen;
    sigemptyset(&block);
    sigaddset(&block, SIGUSR1);
    sigprocmask(SIG_BLOCK, &block, NULL);
    report("true", system("true"));
    sigprocmask(SIG_BLOCK, NULL, &seen);
    printf("mask kept: usr1=%d chld=%d\n", sigismember(&seen, SIGUSR1),
           sigismember(&seen, SIGCHLD));
    return 0;
}
