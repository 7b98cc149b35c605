/* The signalled stand-in for the kernel's expedited memory barrier, which
 * kernels without it (and user-mode emulators) get: called directly, since
 * membarrier only reaches it when the kernel refuses.  Every other thread
 * must have run the signal's handler before it returns, computing threads
 * and threads blocked in a system call alike; the blocked call restarts
 * undisturbed, and the signal is left ignored.  White-box
 * (tests/lib/whitebox, run by barrier_emulation.sh). */
#include "check.h"
#include "threading/all_threads.h"
#include "threading/lock.h"
#include "threading/thread.h"
#include <pthread.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

using namespace vela;

static int pipes[2];
static volatile int stop, read_result = -2;

static void *spin(void *)
{
    while (!stop) {
    }
    return nullptr;
}

static void *block_in_read(void *)
{
    char c;
    read_result = (int)read(pipes[0], &c, 1);
    return nullptr;
}

/* The handler of signal 34 as the kernel has it. */
static void (*sync_handler())(int)
{
    KernelSigaction k;
    sys(__NR_rt_sigaction, kSigSyncCall, nullptr, &k, kSigsetBytes);
    return k.handler;
}

int main()
{
    CHECK_INT(pipe(pipes), 0);
    pthread_t t[4];
    for (int i = 0; i < 3; i++)
        CHECK_INT(pthread_create(&t[i], nullptr, spin, nullptr), 0);
    CHECK_INT(pthread_create(&t[3], nullptr, block_in_read, nullptr), 0);
    usleep(20000);

    for (int i = 0; i < 20; i++) {
        CASE_AT(i);
        KernelSigset old;
        block_signals(kApplicationSignals, &old);
        thread_list_lock();
        barrier_in_other_threads();
        thread_list_unlock();
        restore_signals(&old);
        CHECK_PTR((void *)sync_handler(), (void *)SIG_IGN);
    }
    CHECK_INT(read_result, -2);
    CHECK_INT(write(pipes[1], "x", 1), 1);
    stop = 1;
    for (int i = 0; i < 4; i++)
        CHECK_INT(pthread_join(t[i], nullptr), 0);
    CHECK_INT(read_result, 1);
    return check_done();
}
