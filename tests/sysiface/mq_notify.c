/* Message-queue notification by signal: one registration per queue, the
 * signal on the first message into an empty queue, then none. */
#include "check.h"
#include <errno.h>
#include <fcntl.h>
#include <mqueue.h>
#include <signal.h>
#include <stdio.h>
#include <string.h>
#include <sys/signalfd.h>
#include <sys/syscall.h>
#include <unistd.h>

int main(void)
{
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
    return check_done();
}
