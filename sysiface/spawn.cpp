// posix_spawn.
//
// The child is a vfork-style clone: it shares the parent's memory and runs
// on a stack borrowed from the parent's frame while the parent sleeps
// until it has exec'd or exited.  It makes nothing but system calls (and
// the program-execution routine, a search over read-only data), so it
// changes no state of the parent's but its own stack and errno, which the
// parent restores.  A failure of the child's set-up or of the exec is sent
// back through a close-on-exec pipe: 4 bytes read mean an error, end of
// file means the exec succeeded.  Every signal is blocked from before the
// clone until the child has reset the dispositions, so no handler of the
// parent ever runs on the borrowed stack.
#include "sysiface/spawn.h"
#include "sysiface/process.h"
#include "runtime/abort.h"
#include "runtime/signal.h"
#include "runtime/syscall.h"
#include "runtime/kernel/process.h"
#include "threading/lock.h"
#include "threading/thread.h"
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <sched.h>
#include <signal.h>

extern "C" int execvpe(const char *, char *const[], char *const[]);

namespace vela {
namespace {

constexpr unsigned long kSpawnCloneFlags = CLONE_VM | CLONE_VFORK | SIGCHLD;
// The child's frames and the PATH search's name buffer, and room for the
// shell fallback's argument array.
constexpr size_t kSpawnStackBase = 1024 + PATH_MAX;
constexpr int kExitNotRun = 127;

struct SpawnArgs {
    const char *path;
    char *const *argv;
    char *const *envp;
    const posix_spawn_file_actions_t *fa;
    const posix_spawnattr_t *attr;
    int pipe[2];
    KernelSigset mask;  // the parent's, to restore before the exec
};

bool in_set(const sigset_t &s, int sig)
{
    return kernel_set(&s)->word[signal_word(sig)] & signal_bit(sig);
}

// Resets every disposition a handler of the parent could have, so no
// handler runs in the child, and the ones the attributes name.
void reset_signals(const posix_spawnattr_t *attr)
{
    bool setdef = attr->__flags & POSIX_SPAWN_SETSIGDEF;
    KernelSigaction act = {};
    for (int sig = 1; sig < _NSIG; sig++) {
        bool may_handle = handler_set[signal_word(sig)] & signal_bit(sig);
        act.handler = SIG_DFL;
        if (setdef && in_set(attr->__def, sig)) {
        } else if (may_handle) {
            if (is_reserved_signal(sig)) {
                act.handler = SIG_IGN;
            } else {
                KernelSigaction cur;
                if (set_signal_action(sig, nullptr, &cur) == 0 && cur.handler == SIG_IGN)
                    continue;
            }
        } else {
            continue;
        }
        set_signal_action(sig, &act, nullptr);
    }
}

// The file actions, oldest first: 0 or a negative error number.  `pipefd`
// follows the report pipe when an action needs its descriptor.
long run_actions(const posix_spawn_file_actions_t *fa, int *pipefd)
{
    SpawnAction *a = action_head(fa);
    if (!a)
        return 0;
    while (a->next)
        a = a->next;
    for (; a; a = a->prev) {
        long r = 0;
        if (a->fd == *pipefd) {
            r = sys(__NR_dup, *pipefd);
            if (r < 0)
                return r;
            sys(__NR_close, *pipefd);
            *pipefd = (int)r;
        }
        switch (a->command) {
        case kActClose:
            sys(__NR_close, a->fd);
            r = 0;
            break;
        case kActDup2:
            if (a->source == *pipefd)
                r = -EBADF;
            else if (a->source != a->fd)
                r = sys(__NR_dup2, a->source, a->fd);
            else
                r = sys(__NR_fcntl64, a->fd, F_SETFD, 0);
            break;
        case kActOpen:
            r = sys(__NR_open, a->path, a->flags | O_LARGEFILE, a->mode);
            if (r >= 0 && r != a->fd) {
                long fd = r;
                r = sys(__NR_dup2, fd, a->fd);
                sys(__NR_close, fd);
            }
            break;
        case kActChdir:
            r = sys(__NR_chdir, a->path);
            break;
        case kActFchdir:
            r = sys(__NR_fchdir, a->fd);
            break;
        }
        if (r < 0)
            return r;
    }
    return 0;
}

int spawn_child(void *p)
{
    auto *s = (SpawnArgs *)p;
    const posix_spawnattr_t *attr = s->attr;
    int pipefd = s->pipe[1];
    long r;
    sys(__NR_close, s->pipe[0]);
    reset_signals(attr);

    int flags = attr->__flags;
    if ((flags & POSIX_SPAWN_SETSID) && (r = sys(__NR_setsid)) < 0)
        goto fail;
    if ((flags & POSIX_SPAWN_SETPGROUP) && (r = sys(__NR_setpgid, 0, attr->__pgrp)) < 0)
        goto fail;
    if ((flags & POSIX_SPAWN_RESETIDS) &&
        ((r = sys(__NR_setgid, sys(__NR_getgid))) < 0 || (r = sys(__NR_setuid, sys(__NR_getuid))) < 0))
        goto fail;
    if (s->fa && (r = run_actions(s->fa, &pipefd)) < 0)
        goto fail;
    sys(__NR_fcntl64, pipefd, F_SETFD, FD_CLOEXEC);

    set_signal_mask(SIG_SETMASK,
                    (flags & POSIX_SPAWN_SETSIGMASK) ? kernel_set(&attr->__mask) : &s->mask, nullptr);
    if (auto exec = (ExecRoutine)attr->__fn) {
        exec(s->path, s->argv, s->envp);
        r = -self()->errno_value;
    } else {
        r = sys(__NR_execve, s->path, s->argv, s->envp);
    }
fail:
    int err = (int)-r;
    while ((r = sys(__NR_write, pipefd, &err, sizeof err)) < 0 && r != -EPIPE) {
    }
    exit_process(kExitNotRun);
}

} // namespace

int spawn(pid_t *res, const char *path, const posix_spawn_file_actions_t *fa,
          const posix_spawnattr_t *attr, char *const argv[], char *const envp[])
{
    CancelOff no_cancel;
    static constexpr posix_spawnattr_t kNoAttributes = {};
    SpawnArgs s = {path, argv, envp, fa, attr ? attr : &kNoAttributes, {-1, -1}, {}};
    int argc = 0;
    while (argv[argc])
        argc++;
    // The stack must hold the shell fallback's copy of argv too.
    size_t stack_size = kSpawnStackBase + (size_t)(argc + 3) * sizeof(char *);
    alignas(16) char stack[stack_size];

    Thread *me = self();
    int saved_errno = me->errno_value;
    set_signal_mask(SIG_BLOCK, &kAllSignals, &s.mask);
    lock(&abort_lock);
    long r = sys(__NR_pipe2, s.pipe, O_CLOEXEC);
    if (r < 0) {
        unlock(&abort_lock);
        set_signal_mask(SIG_SETMASK, &s.mask, nullptr);
        return (int)-r;
    }
    long pid = __vela_clone(spawn_child, stack + stack_size, kSpawnCloneFlags, &s, nullptr,
                            nullptr, nullptr);
    sys(__NR_close, s.pipe[1]);
    unlock(&abort_lock);

    int err = 0;
    if (pid > 0) {
        int child_err;
        while ((r = sys(__NR_read, s.pipe[0], &child_err, sizeof child_err)) == -EINTR) {
        }
        if (r == sizeof child_err) {
            err = child_err;
            int status;
            while (sys(__NR_wait4, pid, &status, 0, nullptr) == -EINTR) {
            }
        }
    } else {
        err = (int)-pid;
    }
    sys(__NR_close, s.pipe[0]);
    if (!err && res)
        *res = (pid_t)pid;
    set_signal_mask(SIG_SETMASK, &s.mask, nullptr);
    me->errno_value = saved_errno;
    return err;
}

} // namespace vela

using namespace vela;

VELA_EXPORT int posix_spawn(pid_t *__restrict pid, const char *__restrict path,
                            const posix_spawn_file_actions_t *fa,
                            const posix_spawnattr_t *__restrict attr, char *const argv[],
                            char *const envp[])
{
    return spawn(pid, path, fa, attr, argv, envp);
}

VELA_EXPORT int posix_spawnp(pid_t *__restrict pid, const char *__restrict file,
                             const posix_spawn_file_actions_t *fa,
                             const posix_spawnattr_t *__restrict attr, char *const argv[],
                             char *const envp[])
{
    posix_spawnattr_t a = attr ? *attr : posix_spawnattr_t{};
    a.__fn = (void *)&execvpe;
    return spawn(pid, file, fa, &a, argv, envp);
}
