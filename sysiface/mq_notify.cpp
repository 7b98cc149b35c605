// Message-queue notification.  By signal or none it is the kernel's.  By
// a new thread, the kernel offers a message on a netlink socket instead:
// a helper thread registers that, waits for the message, and then calls
// the caller's function in its own stead.
#include "resolver/socket/socket_call.h"
#include "runtime/kernel/ipc.h"
#include "runtime/kernel/signal.h"
#include "runtime/syscall.h"
#include "threading/thread.h"
#include <errno.h>
#include <mqueue.h>
#include <semaphore.h>
#include <signal.h>
#include <sys/socket.h>

using namespace vela;

namespace {

// Shared with the helper thread until it posts `ready`.
struct NotifyStart {
    sem_t ready;
    int socket;
    mqd_t queue;
    const struct sigevent *event;
    int error;
};

void *notify_helper(void *arg)
{
    NotifyStart *start = (NotifyStart *)arg;
    int s = start->socket;
    void (*notify)(union sigval) = start->event->sigev_notify_function;
    union sigval value = start->event->sigev_value;
    unsigned char cookie[kMqCookieBytes] = {};
    struct sigevent reg = {};
    reg.sigev_notify = SIGEV_THREAD;
    reg.sigev_signo = s;
    reg.sigev_value.sival_ptr = cookie;
    long r = sys(__NR_mq_notify, start->queue, &reg);
    start->error = (int)-r;
    sem_post(&start->ready);
    if (r)
        return nullptr;
    // From here the start record may be gone.
    pthread_detach(pthread_self());
    long n = socket_call(__NR_recvfrom, kSysRecvfrom, s, cookie, kMqCookieBytes, MSG_NOSIGNAL | MSG_WAITALL,
                         nullptr, nullptr);
    sys(__NR_close, s);
    if (n == (long)kMqCookieBytes && cookie[kMqCookieBytes - 1] == kMqNotifyWoken)
        notify(value);
    return nullptr;
}

int notify_by_thread(mqd_t q, const struct sigevent *ev)
{
    long s = open_socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC, 0);
    if (s < 0)
        return (int)finish_syscall(s);
    pthread_attr_t attr;
    if (ev->sigev_notify_attributes)
        attr = *ev->sigev_notify_attributes;
    else
        pthread_attr_init(&attr);
    attr_words(&attr)->detached = 0;

    NotifyStart start;
    sem_init(&start.ready, 0, 0);
    start.socket = (int)s;
    start.queue = q;
    start.event = ev;
    start.error = 0;
    // The helper starts with every signal blocked and keeps it so: the
    // caller's function runs there too.
    KernelSigset old;
    block_signals(kAllSignals, &old);
    pthread_t helper;
    int err = create_thread(&helper, &attr, (void *)notify_helper, &start);
    restore_signals(&old);
    if (err) {
        sys(__NR_close, s);
        return (int)set_errno(EAGAIN);
    }
    {
        CancelOff no_cancel;
        while (sem_wait(&start.ready)) {
        }
    }
    if (start.error) {
        sys(__NR_close, s);
        pthread_join(helper, nullptr);
        return (int)set_errno(start.error);
    }
    return 0;
}

} // namespace

VELA_EXPORT int mq_notify(mqd_t q, const struct sigevent *ev)
{
    if (ev && ev->sigev_notify == SIGEV_THREAD)
        return notify_by_thread(q, ev);
    return (int)finish_syscall(sys(__NR_mq_notify, q, ev));
}
