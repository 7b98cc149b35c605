/* setuid and its relatives change the ids of every thread before they
 * return (the kernel keeps them per thread).  Worker threads blocked in a
 * read meanwhile are not disturbed: the read restarts, and their errno is
 * what it was.  A change that fails in the first thread fails as a whole,
 * with the process still alive. */
#include "check.h"
#include "thread_test.h"
#include <grp.h>
#include <pthread.h>
#include <string.h>
#include <unistd.h>

#define WORKERS 4

static int fds[2];
static volatile int ready, answered, phase;
static struct {
    long ruid, euid, suid, rgid, egid, sgid, ngroups, group0, read_result, err;
} seen[WORKERS];

static void *worker(void *arg)
{
    int i = (int)(long)arg;
    char c;
    errno = 1234;
    atomic_add(&ready, 1);
    /* Blocked here while main changes the ids. */
    seen[i].read_result = read(fds[0], &c, 1);
    seen[i].err = errno;
    /* Raw system calls: what the kernel holds for this very thread. */
    unsigned r, e, s;
    syscall(SYS_getresuid, &r, &e, &s);
    seen[i].ruid = r, seen[i].euid = e, seen[i].suid = s;
    syscall(SYS_getresgid, &r, &e, &s);
    seen[i].rgid = r, seen[i].egid = e, seen[i].sgid = s;
    gid_t g[4];
    seen[i].ngroups = syscall(SYS_getgroups, 4, g);
    seen[i].group0 = seen[i].ngroups > 0 ? (long)g[0] : -1;
    atomic_add(&answered, 1);
    return NULL;
}

/* Threads that keep creating and joining short-lived threads while ids
 * change: creation and exit wait for the broadcast (it holds the thread
 * list), and no thread is left behind with old ids. */
static volatile int churn_stop, churn_count;
static long churn_egid[WORKERS];

static void *short_lived(void *arg) { return arg; }

static void *churner(void *arg)
{
    int i = (int)(long)arg;
    while (!atomic_get(&churn_stop)) {
        pthread_t t;
        if (pthread_create(&t, NULL, short_lived, NULL) == 0) {
            pthread_join(t, NULL);
            atomic_add(&churn_count, 1);
        }
    }
    unsigned r, e, s;
    syscall(SYS_getresgid, &r, &e, &s);
    churn_egid[i] = e;
    return NULL;
}

static void churn_while_changing(void)
{
    pthread_t t[WORKERS];
    for (long i = 0; i < WORKERS; i++)
        CHECK_INT(pthread_create(&t[i], NULL, churner, (void *)i), 0);
    for (int g = 5000; g < 5040; g++)
        CHECK_INT(setegid(g), 0);
    atomic_set(&churn_stop, 1);
    for (int i = 0; i < WORKERS; i++) {
        CASE_AT(i);
        CHECK_INT(pthread_join(t[i], NULL), 0);
        CHECK_INT(churn_egid[i], 5039);
    }
    CASE_AT(-1);
    CHECK(churn_count > 0);
}

int main(void)
{
    if (geteuid() != 0)
        SKIP("changing ids needs root");
    if (pipe(fds))
        return 1;
    churn_while_changing();
    pthread_t t[WORKERS];
    for (long i = 0; i < WORKERS; i++)
        CHECK_INT(pthread_create(&t[i], NULL, worker, (void *)i), 0);
    CHECK(await_value(&ready, WORKERS));
    sleep_ms(50);

    gid_t groups[1] = {555};
    CHECK_INT(setgroups(1, groups), 0);
    CHECK_INT(setresgid(4001, 4002, 4003), 0);
    CHECK_INT(setegid(4004), 0);
    CHECK_INT(setresuid(3001, 3002, 3003), 0);
    CHECK_INT(seteuid(3003), 0);
    /* Not allowed any more: fails in the first thread, changes nothing. */
    errno = 0;
    CHECK_INT(setuid(0), -1);
    CHECK_INT(errno, EPERM);
    errno = 0;
    CHECK_INT(setgroups(1, groups), -1);
    CHECK_INT(errno, EPERM);

    CHECK_INT(write(fds[1], "xxxx", WORKERS), WORKERS);
    CHECK(await_value(&answered, WORKERS));
    for (int i = 0; i < WORKERS; i++) {
        CASE_AT(i);
        CHECK_INT(pthread_join(t[i], NULL), 0);
        CHECK_INT(seen[i].read_result, 1);
        CHECK_INT(seen[i].err, 1234);
        CHECK_INT(seen[i].ruid, 3001);
        CHECK_INT(seen[i].euid, 3003);
        CHECK_INT(seen[i].suid, 3003);
        CHECK_INT(seen[i].rgid, 4001);
        CHECK_INT(seen[i].egid, 4004);
        CHECK_INT(seen[i].sgid, 4003);
        CHECK_INT(seen[i].ngroups, 1);
        CHECK_INT(seen[i].group0, 555);
    }
    CASE_AT(-1);
    CHECK_INT(geteuid(), 3003);
    CHECK_INT(getegid(), 4004);
    return check_done();
}
