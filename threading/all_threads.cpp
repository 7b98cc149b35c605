// The all-threads call.  The caller holds the thread-list lock throughout,
// so no thread starts or ends meanwhile; every other thread is caught in
// the handler of signal 34 and released in three steps (run the function,
// then leave), each step acknowledged on the caller's gate.
#include "threading/all_threads.h"
#include "threading/thread.h"
#include "runtime/signal.h"
#include <errno.h>

namespace vela {
namespace {

// A counting gate on one futex word: the semaphores of this call, which
// must work inside a signal handler and need nothing else of the library.
struct Gate {
    volatile int count;
};

void gate_post(Gate *g)
{
    a_inc(&g->count);
    futex_wake(&g->count, 1, true);
}

void gate_wait(Gate *g)
{
    for (;;) {
        int v = g->count;
        if (v > 0) {
            if (a_cas(&g->count, v, v - 1) == v)
                return;
        } else {
            futex_wait(&g->count, v, true);
        }
    }
}

struct Broadcast {
    volatile int target;  // the thread id the current signal is meant for
    void (*volatile f)(void *);
    void *volatile arg;
    Gate target_gate, caller_gate, exit_gate;
};
Broadcast call;

void do_nothing(void *) {}

void on_sync_signal(int, siginfo_t *, void *)
{
    Thread *td = self();
    if (td->tid != call.target)
        return;
    int saved_errno = td->errno_value;
    gate_post(&call.caller_gate);  // caught
    gate_wait(&call.target_gate);
    call.f(call.arg);
    gate_post(&call.caller_gate);  // done
    gate_wait(&call.exit_gate);
    gate_post(&call.caller_gate);  // leaving
    td->errno_value = saved_errno;
}

// With the thread-list lock held and every signal blocked.
void run_everywhere(void (*f)(void *), void *arg)
{
    CancelOff no_cancel;
    call.target_gate.count = 0;
    call.caller_gate.count = 0;
    call.exit_gate.count = 0;

    Thread *me = self();
    int caught = 0;
    // A child of vfork shares the parent's descriptor but not its id: it
    // is alone in its process, whatever the thread list says.
    if (libc.threads_minus_1 && sys(__NR_gettid) == me->tid) {
        call.f = f;
        call.arg = arg;
        install_library_handler(kSigSyncCall, on_sync_signal, SA_RESTART | SA_ONSTACK);
        for (Thread *t = me->next; t != me; t = t->next) {
            call.target = t->tid;
            long r;
            while ((r = sys(__NR_tkill, t->tid, kSigSyncCall)) == -EAGAIN) {
            }
            if (r) {
                // Abandoned: the threads already caught are released
                // without running f.
                call.f = do_nothing;
                break;
            }
            gate_wait(&call.caller_gate);
            caught++;
        }
        call.target = 0;
        for (int i = 0; i < caught; i++) {
            gate_post(&call.target_gate);
            gate_wait(&call.caller_gate);
        }
        struct sigaction ignore = {};
        ignore.sa_handler = SIG_IGN;
        install_action(kSigSyncCall, &ignore, nullptr);
    }
    f(arg);
    for (int i = 0; i < caught; i++)
        gate_post(&call.exit_gate);
    for (int i = 0; i < caught; i++)
        gate_wait(&call.caller_gate);
}

Gate barrier_gate;

void on_barrier_signal(int, siginfo_t *, void *) { gate_post(&barrier_gate); }

} // namespace

void barrier_in_other_threads()
{
    Thread *me = self();
    if (libc.threads_minus_1 && sys(__NR_gettid) == me->tid) {
        barrier_gate.count = 0;
        install_library_handler(kSigSyncCall, on_barrier_signal, SA_RESTART | SA_ONSTACK);
        int sent = 0;
        for (Thread *t = me->next; t != me; t = t->next) {
            long r;
            while ((r = sys(__NR_tkill, t->tid, kSigSyncCall)) == -EAGAIN) {
            }
            sent += !r;
        }
        while (sent--)
            gate_wait(&barrier_gate);
        struct sigaction ignore = {};
        ignore.sa_handler = SIG_IGN;
        install_action(kSigSyncCall, &ignore, nullptr);
    }
    a_barrier();
}

void call_in_all_threads(void (*f)(void *), void *arg)
{
    KernelSigset old;
    block_signals(kApplicationSignals, &old);
    thread_list_lock();
    block_signals(kAllSignals, nullptr);
    run_everywhere(f, arg);
    thread_list_unlock();
    restore_signals(&old);
}

} // namespace vela
