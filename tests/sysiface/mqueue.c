/* POSIX message queues: attributes, priorities, a full queue with
 * O_NONBLOCK, timed send and receive, names with and without the slash
 * (notification is mq_notify's test). */
#include "check.h"
#include <errno.h>
#include <fcntl.h>
#include <mqueue.h>
#include <signal.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

int main(void)
{
    char name[64];
    snprintf(name, sizeof name, "/vela-mq-%d", (int)getpid());
    struct mq_attr attr = {.mq_maxmsg = 2, .mq_msgsize = 16}, got;
    mqd_t q = mq_open(name, O_CREAT | O_EXCL | O_RDWR | O_NONBLOCK, 0600, &attr);
    if (q == (mqd_t)-1 && (errno == ENOSYS || errno == ENOENT))
        SKIP("no POSIX message queues in this kernel");
    CHECK(q != (mqd_t)-1);
    memset(&got, 0xff, sizeof got);
    CHECK_INT(mq_getattr(q, &got), 0);
    CHECK_INT(got.mq_maxmsg, 2);
    CHECK_INT(got.mq_msgsize, 16);
    CHECK_INT(got.mq_curmsgs, 0);
    CHECK_INT(got.mq_flags & O_NONBLOCK, O_NONBLOCK);
    /* The same queue without the slash. */
    mqd_t q2 = mq_open(name + 1, O_RDONLY);
    CHECK(q2 != (mqd_t)-1);

    /* Priorities order the queue; a full queue refuses at once. */
    CHECK_INT(mq_send(q, "low", 4, 1), 0);
    CHECK_INT(mq_send(q, "high", 5, 9), 0);
    errno = 0;
    CHECK_INT(mq_send(q, "more", 5, 0), -1);
    CHECK_INT(errno, EAGAIN);
    CHECK_INT(mq_getattr(q2, &got), 0);
    CHECK_INT(got.mq_curmsgs, 2);
    char buf[16];
    unsigned prio = 0;
    CHECK_INT(mq_receive(q2, buf, sizeof buf, &prio), 5);
    CHECK_STR(buf, "high");
    CHECK_INT(prio, 9);
    errno = 0;
    CHECK_INT(mq_receive(q, buf, 8, &prio), -1);   /* shorter than mq_msgsize */
    CHECK_INT(errno, EMSGSIZE);
    CHECK_INT(mq_receive(q, buf, sizeof buf, NULL), 4);
    CHECK_STR(buf, "low");
    errno = 0;
    CHECK_INT(mq_receive(q, buf, sizeof buf, &prio), -1);
    CHECK_INT(errno, EAGAIN);

    /* Blocking again: timed calls time out on an empty or full queue, and
     * refuse a bad deadline. */
    struct mq_attr blocking = {0}, old;
    CHECK_INT(mq_setattr(q, &blocking, &old), 0);
    CHECK_INT(old.mq_flags & O_NONBLOCK, O_NONBLOCK);
    CHECK_INT(mq_getattr(q, &got), 0);
    CHECK_INT(got.mq_flags & O_NONBLOCK, 0);
    struct timespec past = {.tv_sec = 1, .tv_nsec = 0};
    errno = 0;
    CHECK_INT(mq_timedreceive(q, buf, sizeof buf, &prio, &past), -1);
    CHECK_INT(errno, ETIMEDOUT);
    struct timespec bad = {.tv_sec = 1, .tv_nsec = 1000000000};
    errno = 0;
    CHECK_INT(mq_timedreceive(q, buf, sizeof buf, &prio, &bad), -1);
    CHECK_INT(errno, EINVAL);
    CHECK_INT(mq_timedsend(q, "a", 2, 0, &past), 0);   /* room: no wait */
    CHECK_INT(mq_timedsend(q, "b", 2, 0, &past), 0);
    errno = 0;
    CHECK_INT(mq_timedsend(q, "c", 2, 0, &past), -1);
    CHECK_INT(errno, ETIMEDOUT);
    CHECK_INT(mq_timedreceive(q, buf, sizeof buf, &prio, &past), 2);
    CHECK_STR(buf, "a");
    CHECK_INT(mq_receive(q, buf, sizeof buf, &prio), 2);

    CHECK_INT(mq_close(q2), 0);
    CHECK_INT(mq_close(q), 0);
    /* Both spellings unlink the same queue. */
    CHECK_INT(mq_unlink(name + 1), 0);
    errno = 0;
    CHECK_INT(mq_unlink(name), -1);
    CHECK_INT(errno, ENOENT);
    errno = 0;
    CHECK_INT(mq_open(name, O_RDONLY), -1);
    CHECK_INT(errno, ENOENT);
    return check_done();
}
