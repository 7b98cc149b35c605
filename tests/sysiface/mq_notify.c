/* Message-queue notification by signal: one registration per queue, the
 * signal on the first message into an empty queue, then none.  By thread:
 * the function runs on another thread with the caller's value, once, and a
 * registration the kernel refuses is reported as its error. */
#include "check.h"
#include <errno.h>
#include <fcntl.h>
#include <mqueue.h>
#include <pthread.h>
#include <semaphore.h>
#include <signal.h>
#include <stdio.h>
#include <string.h>
#include <sys/signalfd.h>
#include <sys/syscall.h>
#include <unistd.h>

static sem_t called;
static volatile int wrong_value, on_main;
static pthread_t main_thread;

static void on_message(union sigval v)
{
    if (v.sival_int != 4321)
        wrong_value = 1;
    if (pthread_equal(pthread_self(), main_thread))
        on_main = 1;
    sem_post(&called);
}

int main(void)
{
    main_thread = pthread_self();
    sem_init(&called, 0, 0);
    char name[64];
    snprintf(name, sizeof name, "/vela-mqn-%d", (int)getpid());
    struct mq_attr attr = {.mq_maxmsg = 4, .mq_msgsize = 8};
    mqd_t q = mq_open(name, O_CREAT | O_RDWR | O_NONBLOCK, 0600, &attr);
    if (q == (mqd_t)-1)
        SKIP("no POSIX message queues in this kernel");
    mq_unlink(name);
    /* The signal is blocked and read through a signalfd. */
    sigset_t set;
    memset(&set, 0, sizeof set);
    ((unsigned long *)&set)[0] = 1ul << (SIGUSR1 - 1);
    syscall(SYS_rt_sigprocmask, SIG_BLOCK, &set, NULL, 8);
    int sfd = signalfd(-1, &set, SFD_NONBLOCK);
    CHECK(sfd >= 0);

    struct sigevent ev;
    memset(&ev, 0, sizeof ev);
    ev.sigev_notify = SIGEV_SIGNAL;
    ev.sigev_signo = SIGUSR1;
    ev.sigev_value.sival_int = 1234;
    if (mq_notify(q, &ev) == -1 && errno == ENOSYS)
        SKIP("qemu-user has no mq_notify (ENOSYS)");
    mqd_t q2 = dup(q);
    errno = 0;
    CHECK_INT(mq_notify(q2, &ev), -1);
    CHECK_INT(errno, EBUSY);
    CHECK_INT(mq_send(q, "m", 2, 0), 0);
    struct signalfd_siginfo si;
    CHECK_INT(read(sfd, &si, sizeof si), (long)sizeof si);
    CHECK_INT(si.ssi_signo, SIGUSR1);
    CHECK_INT(si.ssi_int, 1234);
    /* The registration is used up. */
    CHECK_INT(mq_send(q, "n", 2, 0), 0);
    errno = 0;
    CHECK_INT(read(sfd, &si, sizeof si), -1);
    CHECK_INT(errno, EAGAIN);
    CHECK_INT(mq_notify(q, NULL), 0);

    /* By thread: the queue is emptied first, since only a message into an
     * empty queue notifies. */
    char buf[8];
    while (mq_receive(q, buf, sizeof buf, NULL) >= 0) {
    }
    memset(&ev, 0, sizeof ev);
    ev.sigev_notify = SIGEV_THREAD;
    ev.sigev_notify_function = on_message;
    ev.sigev_value.sival_int = 4321;
    CHECK_INT(mq_notify(q, &ev), 0);
    errno = 0;
    CHECK_INT(mq_notify(q2, &ev), -1);
    CHECK_INT(errno, EBUSY);
    CHECK_INT(mq_send(q, "t", 2, 0), 0);
    struct timespec until;
    clock_gettime(CLOCK_REALTIME, &until);
    until.tv_sec += 5;
    CHECK_INT(sem_timedwait(&called, &until), 0);
    CHECK_INT(wrong_value, 0);
    CHECK_INT(on_main, 0);
    /* Used up: a second message into the (non-empty) queue calls nothing. */
    CHECK_INT(mq_send(q, "u", 2, 0), 0);
    clock_gettime(CLOCK_REALTIME, &until);
    until.tv_nsec = 0;
    until.tv_sec += 1;
    errno = 0;
    CHECK_INT(sem_timedwait(&called, &until), -1);
    CHECK_INT(errno, ETIMEDOUT);
    /* A registration the kernel refuses. */
    errno = 0;
    CHECK_INT(mq_notify((mqd_t)-1, &ev), -1);
    CHECK_INT(errno, EBADF);
    return check_done();
}
