// forkpty: openpty, then a child whose controlling terminal is the slave.
// The child's login_tty failure reaches the parent through a close-on-exec
// pipe, so the caller sees either a child on the terminal or an error,
// never a child that silently runs without one.
#include "runtime/kernel/files.h"
#include "runtime/kernel/signal.h"
#include "utilities/cancel_off.h"
#include <errno.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utmp.h>

using namespace vela;

VELA_EXPORT pid_t forkpty(int *master, char *name, const struct termios *tio, const struct winsize *ws)
{
    int m, s, p[2];
    if (openpty(&m, &s, name, tio, ws))
        return -1;
    KernelSigset old;
    set_signal_mask(SIG_BLOCK, &kAllSignals, &old);
    pid_t pid = -1;
    int err = 0;
    {
        NoCancel no_cancel;
        if (pipe2(p, O_CLOEXEC)) {
            err = errno;
        } else {
            pid = fork();
            if (pid == 0) {
                sys(__NR_close, m);
                sys(__NR_close, p[0]);
                if (login_tty(s)) {
                    int e = errno;
                    sys(__NR_write, p[1], &e, sizeof e);
                    _exit(127);
                }
                sys(__NR_close, p[1]);
                set_signal_mask(SIG_SETMASK, &old, nullptr);
                return 0;
            }
            if (pid < 0)
                err = errno;
            sys(__NR_close, p[1]);
            if (pid > 0) {
                int e;
                long n;
                do
                    n = sys(__NR_read, p[0], &e, sizeof e);
                while (n == -EINTR);
                if (n == (long)sizeof e) {
                    while (sys(__NR_wait4, pid, nullptr, 0, nullptr) == -EINTR) {
                    }
                    err = e;
                    pid = -1;
                }
            }
            sys(__NR_close, p[0]);
        }
    }
    sys(__NR_close, s);
    if (pid < 0)
        sys(__NR_close, m);
    else
        *master = m;
    set_signal_mask(SIG_SETMASK, &old, nullptr);
    if (pid < 0)
        errno = err;
    return pid;
}
