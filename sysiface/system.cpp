// system: "/bin/sh -c cmd" through posix_spawn, waited for.
//
// While the command runs the caller ignores SIGINT and SIGQUIT (a terminal
// interrupt is meant for the command) and blocks SIGCHLD (so a handler of
// the caller's cannot reap the child first).  The child gets the caller's
// original mask and, unless the caller ignored them, the default actions
// of SIGINT and SIGQUIT.
#include "sysiface/spawn.h"
#include "runtime/signal.h"
#include "runtime/syscall.h"
#include <errno.h>
#include <signal.h>
#include <stdlib.h>

extern "C" char **__environ;
extern "C" void pthread_testcancel(void) __attribute__((weak));

using namespace vela;

VELA_EXPORT int system(const char *cmd)
{
    if (pthread_testcancel)
        pthread_testcancel();
    if (!cmd)
        return 1;

    struct sigaction ignore = {}, old_int, old_quit;
    ignore.sa_handler = SIG_IGN;
    install_action(SIGINT, &ignore, &old_int);
    install_action(SIGQUIT, &ignore, &old_quit);
    KernelSigset chld = signal_set_of(SIGCHLD), old_mask;
    set_signal_mask(SIG_BLOCK, &chld, &old_mask);

    posix_spawnattr_t attr = {};
    *kernel_set(&attr.__mask) = old_mask;
    if (old_int.sa_handler != SIG_IGN)
        sigaddset(&attr.__def, SIGINT);
    if (old_quit.sa_handler != SIG_IGN)
        sigaddset(&attr.__def, SIGQUIT);
    attr.__flags = POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK;

    const char *argv[] = {"sh", "-c", cmd, nullptr};
    pid_t pid;
    int err = spawn(&pid, "/bin/sh", nullptr, &attr, (char *const *)argv, __environ);
    int status = -1;
    if (!err) {
        long r;
        while ((r = sys(__NR_wait4, pid, &status, 0, nullptr)) == -EINTR) {
        }
        if (r < 0) {
            err = (int)-r;
            status = -1;
        }
    }
    install_action(SIGINT, &old_int, nullptr);
    install_action(SIGQUIT, &old_quit, nullptr);
    set_signal_mask(SIG_SETMASK, &old_mask, nullptr);
    if (err) {
        set_errno(err);
        return -1;
    }
    return status;
}
