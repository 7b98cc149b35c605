/* clone with CLONE_VM: the child's store is the parent's; and the kernel
 * stores the child's id for the parent (CLONE_PARENT_SETTID) and for the
 * child (CLONE_CHILD_SETTID, which also takes the tls and child-tid
 * arguments from the variable part).
 * vela-test: kernel-only=qemu-user accepts CLONE_VM only with the flags of a thread, and stores the parent's tid in the child's copy of memory
 */
#define _GNU_SOURCE
#include "check.h"
#include <sched.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

static char stack_a[65536] __attribute__((aligned(16)));
static volatile int shared_word;
static volatile pid_t child_seen;

static int in_shared(void *arg)
{
    child_seen = getpid();
    shared_word = *(int *)arg;
    return 0;
}

int main(void)
{
    int value = 7, status;
    pid_t ptid = 0, ctid = 0;
    pid_t pid = clone(in_shared, stack_a + sizeof stack_a, CLONE_VM | CLONE_PARENT_SETTID | CLONE_CHILD_SETTID | SIGCHLD,
                      &value, &ptid, (void *)0, &ctid);
    CHECK(pid > 0);
    CHECK_INT(waitpid(pid, &status, 0), pid);
    CHECK(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    CHECK_INT(shared_word, 7);
    CHECK_INT(child_seen, pid);
    CHECK_INT(ptid, pid);
    CHECK_INT(ctid, pid);
    return check_done();
}
