// Thread lifecycle internals shared by the files of threading/: the
// attribute record's words, the process-wide defaults, the thread-creation
// lock, the exit path and the kill-lock protocol.
#pragma once

#include "threading/atomic.h"
#include "threading/descriptor.h"
#include "threading/lock.h"
#include "runtime/kernel/signal.h"
#include "runtime/kernel/thread.h"
#include <pthread.h>

namespace vela __attribute__((visibility("hidden"))) {

// pthread_attr_t as nine words.
struct ThreadAttr {
    size_t stack_size;
    size_t guard_size;
    uintptr_t stack_top;  // one past the caller's stack; 0 for a library stack
    int detached;
    int explicit_sched;
    int policy;
    int priority;
    // The CPU set the new thread is bound to (a library copy, freed by
    // pthread_attr_destroy) and its size in bytes; none when null.
    cpu_set_t *affinity;
    size_t affinity_size;
};
static_assert(sizeof(ThreadAttr) == sizeof(pthread_attr_t));

inline ThreadAttr *attr_words(pthread_attr_t *a) { return (ThreadAttr *)a; }
inline const ThreadAttr *attr_words(const pthread_attr_t *a) { return (const ThreadAttr *)a; }
inline Thread *thread_of(pthread_t t) { return (Thread *)t; }

// thrd_create's attribute pointer: a C11 thread, otherwise no attributes.
inline const pthread_attr_t *const kC11Thread = (const pthread_attr_t *)-1;

constexpr size_t kDefaultStackSize = 131072;
constexpr size_t kDefaultGuardSize = 8192;
// pthread_setattr_default_np never raises the defaults beyond these.
constexpr size_t kMaxDefaultStack = 8388608;
constexpr size_t kMaxDefaultGuard = 1048576;
// The attribute setters' limits.
constexpr size_t kMinStack = 2048;
constexpr size_t kMaxStackAboveMin = 0x3fffffff;
constexpr size_t kMaxGuard = 0x1fffffff;

// Thread-specific data: 128 value slots per thread.
constexpr int kKeys = 128;
constexpr size_t kTsdSize = kKeys * sizeof(void *);

// The default sizes; read and changed under the thread-creation lock.
// The stack default is at least the program's PT_GNU_STACK request.
extern size_t default_stack_size, default_guard_size;
size_t stack_size_default();

// pthread_create and thrd_create (attr kC11Thread): 0 or an error number.
int create_thread(pthread_t *handle, const pthread_attr_t *attr, void *routine, void *arg);

// A small reader-writer lock for the library's own use (the thread-creation
// lock, the key table): a count of readers, or kWriter, and a count of
// sleepers.  Unlike the internal lock it is always really taken, so that a
// reader that started single-threaded still keeps out a writer.
struct LibraryRwLock {
    volatile int state;
    volatile int waiters;
};
void rw_read_lock(LibraryRwLock *l);
void rw_read_unlock(LibraryRwLock *l);
void rw_write_lock(LibraryRwLock *l);
void rw_write_unlock(LibraryRwLock *l);

// Held shared while a thread is created and the defaults are read; held
// exclusively by fork, dlopen and pthread_setattr_default_np.
extern LibraryRwLock thread_creation_lock;

// The table of key destructors and its lock (threading/tsd.cpp).
extern LibraryRwLock key_lock;
extern void *main_tsd[kKeys];
// Runs the destructors of the calling thread's non-null values, at most
// PTHREAD_DESTRUCTOR_ITERATIONS rounds.
void run_tsd_destructors() __attribute__((weak));

[[noreturn]] void thread_exit(void *result);
// The join behind pthread_join, tryjoin, timedjoin and thrd_join: 0,
// ETIMEDOUT or EINVAL.
int join_thread(Thread *t, void **result, int clock, const Time64 *deadline);

inline void block_signals(const KernelSigset &set, KernelSigset *old)
{
    set_signal_mask(SIG_BLOCK, &set, old);
}
inline void restore_signals(const KernelSigset *old) { set_signal_mask(SIG_SETMASK, old, nullptr); }

// The kill-lock protocol for calls addressed to another thread's kernel
// id: with `blocked` blocked and t's kill lock held, runs op(tid) unless t
// has exited, in which case the result is `gone`.  The lock keeps the id
// from being reused between the check and the call.
template <class Op> int with_live_tid(Thread *t, const KernelSigset &blocked, int gone, Op op)
{
    KernelSigset old;
    block_signals(blocked, &old);
    lock(&t->kill_lock);
    int r = t->tid ? op(t->tid) : gone;
    unlock(&t->kill_lock);
    restore_signals(&old);
    return r;
}

// Disables cancellation for a scope (library calls that are no
// cancellation points but use ones inside).
class CancelOff {
public:
    CancelOff() : td_(self()), old_(td_->cancel_disable) { td_->cancel_disable = kCancelDisabled; }
    ~CancelOff() { td_->cancel_disable = old_; }
    CancelOff(const CancelOff &) = delete;
    CancelOff &operator=(const CancelOff &) = delete;

private:
    Thread *td_;
    uint8_t old_;
};

// Sends sig to thread t: 0 or a positive error number.  An exited thread
// takes any signal number below 65 without effect.
int signal_thread(Thread *t, int sig);

} // namespace vela

// ppc32/clone.S: starts fn(arg) on `stack` in a new task; the parent gets
// the new id or a negative error number.
extern "C" __attribute__((visibility("hidden"))) long
__vela_clone(int (*fn)(void *), void *stack, unsigned long flags, void *arg, int *ptid, void *tls,
             volatile int *ctid);
// ppc32/unmap_exit.S: unmaps [base, base + size) and ends the calling task,
// touching no memory in between.
extern "C" __attribute__((visibility("hidden"), noreturn)) void
__vela_unmap_exit(void *base, size_t size);
