/* clone: a child process on its own stack (fn's result is its exit
 * status, its pid is its own and getpid says so, fn runs with the caller's
 * signal mask), and the refused flag sets.  clone_shared.c has the child
 * that shares memory and the parent-tid store. */
#define _GNU_SOURCE
#include "check.h"
#include <errno.h>
#include <sched.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

static char stack_a[65536] __attribute__((aligned(16)));
static volatile int shared_word;

struct probe { int fd; sigset_t mask; };

static int in_process(void *arg)
{
    struct probe *p = arg;
    pid_t me = getpid();
    sigset_t now;
    sigprocmask(SIG_SETMASK, 0, &now);
    int mask_same = sigismember(&now, SIGUSR1) == sigismember(&p->mask, SIGUSR1) &&
                    sigismember(&now, SIGUSR2) == sigismember(&p->mask, SIGUSR2);
    (void)!write(p->fd, &me, sizeof me);
    shared_word = 1; /* a copy: the parent must not see it */
    return mask_same ? 42 : 43;
}

static int in_shared(void *arg)
{
    shared_word = *(int *)arg;
    return 0;
}

int main(void)
{
    int fds[2];
    CHECK_INT(pipe(fds), 0);
    struct probe p = {fds[1]};
    sigemptyset(&p.mask);
    sigaddset(&p.mask, SIGUSR1);
    sigprocmask(SIG_SETMASK, &p.mask, 0);

    pid_t pid = clone(in_process, stack_a + sizeof stack_a, SIGCHLD, &p);
    CHECK(pid > 0);
    int status = 0;
    CHECK_INT(waitpid(pid, &status, 0), pid);
    CHECK(WIFEXITED(status));
    CHECK_INT(WEXITSTATUS(status), 42);
    pid_t reported = 0;
    CHECK_INT(read(fds[0], &reported, sizeof reported), sizeof reported);
    CHECK_INT(reported, pid);
    CHECK_INT(shared_word, 0);

    int value = 7;
    static const struct { int flags; int stack; } refused[] = {
        {SIGCHLD, 0},
        {CLONE_VM | CLONE_THREAD | CLONE_SIGHAND | SIGCHLD, 1},
        {CLONE_VM | CLONE_SETTLS | SIGCHLD, 1},
        {CLONE_VM | CLONE_CHILD_CLEARTID | SIGCHLD, 1},
        {CLONE_CHILD_CLEARTID | SIGCHLD, 1},
    };
    for (unsigned i = 0; i < sizeof refused / sizeof *refused; i++) {
        CASE_AT(i);
        errno = 0;
        CHECK_INT(clone(in_shared, refused[i].stack ? stack_a + sizeof stack_a : 0, refused[i].flags, &value, 0, 0, 0),
                  -1);
        CHECK_INT(errno, EINVAL);
    }
    CASE_AT(-1);
    CHECK_INT(waitpid(-1, &status, WNOHANG), -1);
    return check_done();
}
