// POSIX timers.  A timer that notifies by a signal, a thread id or not at
// all is the kernel's timer, and its handle is the kernel's id.
//
// SIGEV_THREAD timers run their function in a thread of the library's
// own.  The kernel timer is told to send the reserved timer signal to that
// thread alone, which waits for it with the signal blocked and calls the
// function for every expiry.  Such a timer's handle is negative: INT_MIN
// with the thread's descriptor address shifted right by one, so that
// timer_t stays a plain number for callers that print or compare it.
// Deleting the timer sets bit 31 of the thread's timer id and wakes it;
// the thread deletes the kernel timer and ends.
#include "runtime/kernel/signal.h"
#include "runtime/kernel/time.h"
#include "runtime/signal.h"
#include "runtime/syscall.h"
#include "threading/thread.h"
#include "timekeeping/clock.h"
#include <errno.h>
#include <limits.h>
#include <setjmp.h>
#include <time.h>

namespace vela {

void reset_static_tls();

namespace {

constexpr uintptr_t kThreadHandle = (uintptr_t)INT_MIN;
constexpr int kDeleted = INT_MIN;  // set in the thread's timer_id by timer_delete

inline bool is_thread_timer(timer_t t) { return (intptr_t)t < 0; }
inline Thread *timer_thread_of(timer_t t) { return (Thread *)((uintptr_t)t << 1); }

inline int kernel_id(timer_t t)
{
    return is_thread_timer(t) ? timer_thread_of(t)->timer_id & INT_MAX : (int)(intptr_t)t;
}

constexpr KernelSigset kTimerSignalOnly = {{signal_bit(kSigTimer), 0}};
static_assert(signal_word(kSigTimer) == 0);
// Blocked around the creation of a timer thread: the application signals
// and the timer signal.
constexpr KernelSigset kTimerCreationMask =
    signal_set_without(signal_set_without(kAllSignals, kSigCancel), kSigSyncCall);

// What the creator hands its timer thread; it lives on the creator's
// stack, so the thread reads it only before the barrier.
struct TimerStart {
    pthread_barrier_t barrier;
    const struct sigevent *event;
};

// A notification function that calls pthread_exit or is cancelled ends
// its call, not the timer: this cleanup handler, the last one on the
// thread's chain, runs the thread's destructors, resets its cancellation
// state and thread-local storage, and jumps back into the wait.
void resume_timer_loop(void *jump)
{
    Thread *me = self();
    if (run_tsd_destructors)
        run_tsd_destructors();
    me->cleanup_head = nullptr;
    me->cancel_requested = 0;
    me->cancel_disable = kCancelEnabled;
    me->cancel_async = 0;
    reset_static_tls();
    siglongjmp(*(sigjmp_buf *)jump, 1);
}

void *run_timer_thread(void *arg)
{
    TimerStart *start = (TimerStart *)arg;
    void (*notify)(union sigval) = start->event->sigev_notify_function;
    union sigval value = start->event->sigev_value;
    pthread_barrier_wait(&start->barrier);

    Thread *me = self();
    if (me->cancel_requested)
        return nullptr;
    // volatile: read again after a jump back from the cleanup handler.
    volatile int *timer_id = &me->timer_id;
    for (;;) {
        siginfo_t info;
        if (sys(__NR_rt_sigtimedwait, &kTimerSignalOnly, &info, nullptr, kSigsetBytes) < 0)
            continue;
        if (info.si_code == SI_TIMER) {
            sigjmp_buf jump;
            if (!sigsetjmp(jump, 1)) {
                struct __ptcb resume;
                _pthread_cleanup_push(&resume, resume_timer_loop, &jump);
                notify(value);
                _pthread_cleanup_pop(&resume, 0);
            }
        }
        if (*timer_id < 0)
            break;
    }
    sys(__NR_timer_delete, *timer_id & INT_MAX);
    return nullptr;
}

int set_up_once;

// The SIGEV_THREAD path of timer_create: 0 or -1 with errno set.
int create_thread_timer(clockid_t clk, const struct sigevent *ev, timer_t *id)
{
    if (!__atomic_load_n(&set_up_once, __ATOMIC_ACQUIRE)) {
        struct sigaction dfl = {};
        dfl.sa_handler = SIG_DFL;
        install_action(kSigTimer, &dfl, nullptr);
        __atomic_store_n(&set_up_once, 1, __ATOMIC_RELEASE);
    }
    pthread_attr_t attr;
    if (ev->sigev_notify_attributes)
        attr = *ev->sigev_notify_attributes;
    else
        pthread_attr_init(&attr);
    attr_words(&attr)->detached = 1;

    TimerStart start;
    start.event = ev;
    pthread_barrier_init(&start.barrier, nullptr, 2);
    // The thread inherits this mask: it starts with the timer signal
    // blocked, so an expiry before its first wait stays pending.
    KernelSigset old;
    block_signals(kTimerCreationMask, &old);
    pthread_t handle;
    int err = create_thread(&handle, &attr, (void *)run_timer_thread, &start);
    restore_signals(&old);
    if (err) {
        pthread_barrier_destroy(&start.barrier);
        return (int)set_errno(err);
    }
    Thread *t = thread_of(handle);
    KernelSigevent k = {};
    k.value = 0;
    k.signo = kSigTimer;
    k.notify = SIGEV_THREAD_ID;
    k.tid = t->tid;
    int kid;
    long r = sys(__NR_timer_create, clk, &k, &kid);
    if (r) {
        t->timer_id = -1;
        t->cancel_requested = 1;
    } else {
        t->timer_id = kid;
    }
    pthread_barrier_wait(&start.barrier);
    pthread_barrier_destroy(&start.barrier);
    if (r)
        return (int)finish_syscall(r);
    *id = (timer_t)(kThreadHandle | ((uintptr_t)t >> 1));
    return 0;
}

inline KernelItimerspec64 to_kernel(const struct itimerspec *v)
{
    return {{v->it_interval.tv_sec, v->it_interval.tv_nsec}, {v->it_value.tv_sec, v->it_value.tv_nsec}};
}

inline void from_kernel(const KernelItimerspec64 &k, struct itimerspec *v)
{
    v->it_interval.tv_sec = k.interval.sec;
    v->it_interval.tv_nsec = (long)k.interval.nsec;
    v->it_value.tv_sec = k.value.sec;
    v->it_value.tv_nsec = (long)k.value.nsec;
}

inline KernelItimerspec64 widen(const KernelItimerspec32 &o)
{
    return {{o.interval.sec, o.interval.nsec}, {o.value.sec, o.value.nsec}};
}

} // namespace

} // namespace vela

using namespace vela;

VELA_EXPORT int timer_create(clockid_t clk, struct sigevent *ev, timer_t *id)
{
    KernelSigevent k = {};
    if (ev) {
        switch (ev->sigev_notify) {
        case SIGEV_SIGNAL:
        case SIGEV_NONE:
        case SIGEV_THREAD_ID:
            break;
        case SIGEV_THREAD:
            return create_thread_timer(clk, ev, id);
        default:
            return (int)set_errno(EINVAL);
        }
        k.value = ev->sigev_value.sival_int;
        k.signo = ev->sigev_signo;
        k.notify = ev->sigev_notify;
        if (ev->sigev_notify == SIGEV_THREAD_ID)
            k.tid = ev->sigev_notify_thread_id;
    }
    int kid;
    long r = sys(__NR_timer_create, clk, ev ? &k : nullptr, &kid);
    if (r)
        return (int)finish_syscall(r);
    *id = (timer_t)(intptr_t)kid;
    return 0;
}

VELA_EXPORT int timer_delete(timer_t t)
{
    if (!is_thread_timer(t))
        return (int)finish_syscall(sys(__NR_timer_delete, kernel_id(t)));
    Thread *th = timer_thread_of(t);
    a_fetch_or(&th->timer_id, kDeleted);
    sys(__NR_tkill, th->tid, kSigTimer);
    return 0;
}

VELA_EXPORT int timer_getoverrun(timer_t t)
{
    return (int)finish_syscall(sys(__NR_timer_getoverrun, kernel_id(t)));
}

VELA_EXPORT int __timer_gettime64(timer_t t, struct itimerspec *v)
{
    KernelItimerspec64 k;
    long r = sys(__NR_timer_gettime64, kernel_id(t), &k);
    if (r == -ENOSYS) {
        KernelItimerspec32 o;
        r = sys(__NR_timer_gettime, kernel_id(t), &o);
        k = widen(o);
    }
    if (!r)
        from_kernel(k, v);
    return (int)finish_syscall(r);
}

// The old call when every time fits it and no old value is asked for (an
// old value may not fit); otherwise the 64-bit call, and ENOTSUP from a
// kernel without it.
VELA_EXPORT int __timer_settime64(timer_t t, int flags, const struct itimerspec *v, struct itimerspec *old)
{
    KernelItimerspec64 k = to_kernel(v);
    long r = -ENOSYS;
    if (old || !fits_time32(k.interval.sec) || !fits_time32(k.value.sec)) {
        KernelItimerspec64 o;
        r = sys(__NR_timer_settime64, kernel_id(t), flags, &k, old ? &o : nullptr);
        if (!r && old)
            from_kernel(o, old);
        if (r != -ENOSYS)
            return (int)finish_syscall(r);
        if (!fits_time32(k.interval.sec) || !fits_time32(k.value.sec))
            return (int)finish_syscall(-ENOTSUP);
    }
    KernelItimerspec32 n = {{(long)k.interval.sec, (long)k.interval.nsec}, {(long)k.value.sec, (long)k.value.nsec}},
                       o;
    r = sys(__NR_timer_settime, kernel_id(t), flags, &n, old ? &o : nullptr);
    if (!r && old)
        from_kernel(widen(o), old);
    return (int)finish_syscall(r);
}
