/* Timed waits as a program built for 32-bit time calls them.  A deadline
 * or timeout passes down whole: an already-expired one (negative seconds
 * among them, which would be a far future if the seconds were not
 * sign-extended) ends at once, a short one ends after about its length,
 * and a malformed one is refused. */
// vela-test: cflags=-fno-builtin
// vela-test: timeout=60
#include "check.h"
#include "time32_old.h"
#include <errno.h>
#include <fcntl.h>
#include <mqueue.h>
#include <stdio.h>
#include <string.h>
#include <sys/ipc.h>
#include <sys/sem.h>
#include <sys/time.h>
#include <unistd.h>

static long long now_ms(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000LL + t.tv_nsec / 1000000;
}

/* Real-time deadlines relative to now, in the old record. */
static struct old_timespec deadline_ms(long ms)
{
    struct old_timespec t;
    old_clock_gettime(CLOCK_REALTIME, &t);
    t.tv_sec += ms / 1000;
    t.tv_nsec += ms % 1000 * 1000000;
    if (t.tv_nsec >= 1000000000)
        t.tv_sec++, t.tv_nsec -= 1000000000;
    return t;
}

static void descriptors(void)
{
    int p[2];
    CHECK_INT(pipe(p), 0);
    fd_set r;
    FD_ZERO(&r);
    FD_SET(p[0], &r);
    /* select writes back what is left of its timeout. */
    struct old_timeval tv = {0, 50000};
    long long t0 = now_ms();
    CHECK_INT(old_select(p[0] + 1, &r, NULL, NULL, &tv), 0);
    CHECK(now_ms() - t0 >= 40);
    CHECK_INT(tv.tv_sec, 0);
    CHECK_INT(tv.tv_usec, 0);
    CHECK_INT(write(p[1], "x", 1), 1);
    FD_SET(p[0], &r);
    tv = (struct old_timeval){5, 0};
    CHECK_INT(old_select(p[0] + 1, &r, NULL, NULL, &tv), 1);
    CHECK(tv.tv_sec >= 4 && tv.tv_sec <= 5);
    tv = (struct old_timeval){-1, 0};
    errno = 0;
    CHECK_INT(old_select(p[0] + 1, &r, NULL, NULL, &tv), -1);
    CHECK_INT(errno, EINVAL);

    FD_SET(p[0], &r);
    struct old_timespec ts = {0, 0};
    CHECK_INT(old_pselect(p[0] + 1, &r, NULL, NULL, &ts, NULL), 1);
    struct pollfd pf = {p[0], POLLIN, 0};
    CHECK_INT(old_ppoll(&pf, 1, &ts, NULL), 1);
    CHECK_INT(pf.revents, POLLIN);
    char c;
    CHECK_INT(read(p[0], &c, 1), 1);
    ts = (struct old_timespec){0, 30000000};
    t0 = now_ms();
    CHECK_INT(old_ppoll(&pf, 1, &ts, NULL), 0);
    CHECK_INT(old_pselect(p[0] + 1, &r, NULL, NULL, &ts, NULL), 0);
    CHECK(now_ms() - t0 >= 50);
    ts = (struct old_timespec){0, 1000000000};
    errno = 0;
    CHECK_INT(old_ppoll(&pf, 1, &ts, NULL), -1);
    CHECK_INT(errno, EINVAL);
    close(p[0]);
    close(p[1]);

    /* recvmmsg: a datagram waiting is received with a timeout given.  (Its
     * timeout is checked only after a datagram arrives, and qemu-user does
     * not check it at all, so there is no expiry to show here.) */
    int sv[2];
    CHECK_INT(socketpair(AF_UNIX, SOCK_DGRAM, 0, sv), 0);
    CHECK_INT(write(sv[0], "dgram", 5), 5);
    char buf[16];
    struct iovec io = {buf, sizeof buf};
    struct mmsghdr m;
    memset(&m, 0, sizeof m);
    m.msg_hdr.msg_iov = &io;
    m.msg_hdr.msg_iovlen = 1;
    ts = (struct old_timespec){5, 0};
    CHECK_INT(old_recvmmsg(sv[1], &m, 1, 0, &ts), 1);
    CHECK_INT(m.msg_len, 5);
    CHECK_MEM(buf, "dgram", 5);
    close(sv[0]);
    close(sv[1]);
}

static void signals_and_ipc(void)
{
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGUSR1);
    CHECK_INT(sigprocmask(SIG_BLOCK, &set, NULL), 0);
    struct old_timespec ts = {0, 20000000};
    siginfo_t si;
    errno = 0;
    CHECK_INT(old_sigtimedwait(&set, &si, &ts), -1);
    CHECK_INT(errno, EAGAIN);
    raise(SIGUSR1);
    ts = (struct old_timespec){10, 0};
    CHECK_INT(old_sigtimedwait(&set, &si, &ts), SIGUSR1);
    CHECK_INT(si.si_signo, SIGUSR1);

    /* Message queues: a full queue and an empty one, each waited on with
     * a deadline already past. */
    char name[40];
    snprintf(name, sizeof name, "/vela-time32-%d", (int)getpid());
    struct mq_attr a = {0};
    a.mq_maxmsg = 1, a.mq_msgsize = 8;
    mqd_t q = mq_open(name, O_CREAT | O_RDWR | O_EXCL, 0600, &a);
    if (q == (mqd_t)-1) {
        check_put("note: no message queues here\n");
    } else {
        mq_unlink(name);
        struct old_timespec past = {1, 0}; /* (the kernel refuses negative seconds) */
        char buf[8];
        unsigned prio = 0;
        errno = 0;
        CHECK_INT(old_mq_timedreceive(q, buf, sizeof buf, &prio, &past), -1);
        CHECK_INT(errno, ETIMEDOUT);
        struct old_timespec soon = deadline_ms(1000);
        CHECK_INT(old_mq_timedsend(q, "abc", 3, 4, &soon), 0);
        errno = 0;
        CHECK_INT(old_mq_timedsend(q, "def", 3, 4, &past), -1);
        CHECK_INT(errno, ETIMEDOUT);
        CHECK_INT(old_mq_timedreceive(q, buf, sizeof buf, &prio, &soon), 3);
        CHECK_INT(prio, 4);
        mq_close(q);
    }

    /* A semaphore set at 0: a decrement waits out its timeout. */
    int id = semget(IPC_PRIVATE, 1, 0600);
    CHECK(id >= 0);
    struct sembuf op = {0, -1, 0};
    ts = (struct old_timespec){0, 30000000};
    long long t0 = now_ms();
    errno = 0;
    CHECK_INT(old_semtimedop(id, &op, 1, &ts), -1);
    CHECK_INT(errno, EAGAIN);
    CHECK(now_ms() - t0 >= 25);
    semctl(id, 0, IPC_RMID);

    struct old_timespec rr = {-9, -9};
    struct timespec wr;
    CHECK_INT(old_sched_rr_get_interval(0, &rr), 0);
    CHECK_INT(sched_rr_get_interval(0, &wr), 0);
    CHECK_INT(rr.tv_sec, wr.tv_sec);
    CHECK_INT(rr.tv_nsec, wr.tv_nsec);
}

static pthread_mutex_t mutex = PTHREAD_MUTEX_INITIALIZER;
static pthread_rwlock_t rwlock = PTHREAD_RWLOCK_INITIALIZER;
static sem_t sem;
static mtx_t cmtx;
static pthread_barrier_t hold;

/* Takes the locks and keeps them until the main thread has tried them. */
static void *holder(void *arg)
{
    (void)arg;
    pthread_mutex_lock(&mutex);
    pthread_rwlock_wrlock(&rwlock);
    mtx_lock(&cmtx);
    pthread_barrier_wait(&hold);
    pthread_barrier_wait(&hold);
    mtx_unlock(&cmtx);
    pthread_rwlock_unlock(&rwlock);
    pthread_mutex_unlock(&mutex);
    return (void *)42;
}

static void threads(void)
{
    CHECK_INT(sem_init(&sem, 0, 0), 0);
    CHECK_INT(mtx_init(&cmtx, mtx_timed), thrd_success);
    pthread_barrier_init(&hold, NULL, 2);
    pthread_t th;
    CHECK_INT(pthread_create(&th, NULL, holder, NULL), 0);
    pthread_barrier_wait(&hold);

    static const struct old_timespec past[] = {{-1, 0}, {-2147483647L - 1, 0}, {0, 0}, {1, 500}};
    for (size_t i = 0; i < sizeof past / sizeof *past; i++) {
        CASE_AT(i);
        const struct old_timespec *d = &past[i];
        long long t0 = now_ms();
        CHECK_INT(old_pthread_mutex_timedlock(&mutex, d), ETIMEDOUT);
        CHECK_INT(old_pthread_rwlock_timedrdlock(&rwlock, d), ETIMEDOUT);
        CHECK_INT(old_pthread_rwlock_timedwrlock(&rwlock, d), ETIMEDOUT);
        errno = 0;
        CHECK_INT(old_sem_timedwait(&sem, d), -1);
        CHECK_INT(errno, ETIMEDOUT);
        CHECK_INT(old_mtx_timedlock(&cmtx, d), thrd_timedout);
        void *res = NULL;
        CHECK_INT(old_pthread_timedjoin_np(th, &res, d), ETIMEDOUT);
        CHECK(now_ms() - t0 < 2000);
    }
    CASE_AT(-1);

    /* Short deadlines in the future are waited for. */
    struct old_timespec soon = deadline_ms(40);
    long long t0 = now_ms();
    CHECK_INT(old_pthread_mutex_timedlock(&mutex, &soon), ETIMEDOUT);
    CHECK(now_ms() - t0 >= 30);
    soon = deadline_ms(40);
    errno = 0;
    CHECK_INT(old_sem_timedwait(&sem, &soon), -1);
    CHECK_INT(errno, ETIMEDOUT);

    struct old_timespec bad = {1, 1000000000};
    CHECK_INT(old_pthread_mutex_timedlock(&mutex, &bad), EINVAL);

    pthread_mutex_t m = PTHREAD_MUTEX_INITIALIZER;
    pthread_cond_t c = PTHREAD_COND_INITIALIZER;
    pthread_mutex_lock(&m);
    CHECK_INT(old_pthread_cond_timedwait(&c, &m, &past[0]), ETIMEDOUT);
    soon = deadline_ms(40);
    t0 = now_ms();
    CHECK_INT(old_pthread_cond_timedwait(&c, &m, &soon), ETIMEDOUT);
    CHECK(now_ms() - t0 >= 30);
    CHECK_INT(old_pthread_cond_timedwait(&c, &m, &bad), EINVAL);
    pthread_mutex_unlock(&m);

    mtx_t cm;
    cnd_t cc;
    mtx_init(&cm, mtx_plain);
    cnd_init(&cc);
    mtx_lock(&cm);
    CHECK_INT(old_cnd_timedwait(&cc, &cm, &past[1]), thrd_timedout);
    mtx_unlock(&cm);

    /* Let the holder go: a join with a deadline in the future succeeds. */
    pthread_barrier_wait(&hold);
    soon = deadline_ms(10000);
    void *res = NULL;
    CHECK_INT(old_pthread_timedjoin_np(th, &res, &soon), 0);
    CHECK_PTR(res, (void *)42);
    struct old_timespec now = deadline_ms(0);
    CHECK_INT(old_sem_timedwait(&sem, &now) == -1 && errno == ETIMEDOUT, 1);
    sem_post(&sem);
    CHECK_INT(old_sem_timedwait(&sem, &past[0]), 0);
}

int main(void)
{
    descriptors();
    signals_and_ipc();
    threads();
    return check_done();
}
