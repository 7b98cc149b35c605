// Timed waits on signals, message queues and semaphore sets, and the
// round-robin interval, for programs with 32-bit time.
#include "sysiface/time32.h"
#include <mqueue.h>
#include <sched.h>
#include <signal.h>
#include <sys/sem.h>

using namespace vela;

VELA_EXPORT int sigtimedwait(const sigset_t *__restrict set, siginfo_t *__restrict info,
                             const Timespec32 *__restrict timeout)
{
    // The widened copy lives in this frame and t.get() points into it, so t must outlast the call;
    // a null timeout stays null and waits without limit.
    Widened<Timespec32> t(timeout);
    return __sigtimedwait_time64(set, info, t.get());
}

VELA_EXPORT ssize_t mq_timedreceive(mqd_t q, char *__restrict msg, size_t n, unsigned *__restrict prio,
                                    const Timespec32 *__restrict timeout)
{
    // The timeout here and in mq_timedsend is an absolute time, not a duration.
    Widened<Timespec32> t(timeout);
    return __mq_timedreceive_time64(q, msg, n, prio, t.get());
}

VELA_EXPORT int mq_timedsend(mqd_t q, const char *msg, size_t n, unsigned prio, const Timespec32 *timeout)
{
    Widened<Timespec32> t(timeout);
    return __mq_timedsend_time64(q, msg, n, prio, t.get());
}

VELA_EXPORT int semtimedop(int id, struct sembuf *ops, size_t n, const Timespec32 *timeout)
{
    Widened<Timespec32> t(timeout);
    // Seconds widened from 32 bits always fit a long, so this callee takes its older ipc path,
    // never the 64-bit system call.
    return __semtimedop_time64(id, ops, n, t.get());
}

VELA_EXPORT int sched_rr_get_interval(pid_t pid, Timespec32 *ts)
{
    struct timespec w;
    if (__sched_rr_get_interval_time64(pid, ts ? &w : nullptr))
        return -1;
    // The interval is truncated without an overflow check, and w is read only after success.
    if (ts)
        *ts = narrow(w);
    return 0;
}
