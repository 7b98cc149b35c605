// popen and pclose: a stream on a pipe to or from "/bin/sh -c cmd".
//
// The child is made with a fork-style clone and runs nothing but raw
// system calls before execve, so it touches no lock or allocator state
// the fork may have copied mid-update.  It closes the pipes of every other
// open popen stream (their parent ends are inheritable when the mode had
// no 'e'), so a child never holds a sibling's pipe open.  The open-stream
// list stays locked from that scan until the child exists, so a pipe
// stream made concurrently is either closed in the child or not yet there.
#include "streams/creation.h"
#include "runtime/kernel/files.h"
#include "runtime/kernel/signal.h"
#include <errno.h>

extern "C" char **__environ;

namespace vela {
namespace {

constexpr int kExitNotRun = 127;

[[noreturn]] void run_child(const char *cmd, int end, int target, File *list)
{
    for (File *f = list; f; f = f->next)
        if (f->pipe_pid && f->fd >= 0)
            sys(__NR_close, f->fd);
    if (end == target)
        sys(__NR_fcntl64, end, F_SETFD, 0);
    else if (sys(__NR_dup2, end, target) < 0)
        goto out;
    {
        const char *argv[] = {"sh", "-c", cmd, nullptr};
        sys(__NR_execve, "/bin/sh", argv, __environ);
    }
out:
    for (;;)
        sys(__NR_exit_group, kExitNotRun);
}

} // namespace
} // namespace vela

using namespace vela;

VELA_EXPORT FILE *popen(const char *cmd, const char *mode)
{
    if (*mode != 'r' && *mode != 'w') {
        set_errno(EINVAL);
        return nullptr;
    }
    int p[2];
    long r = sys(__NR_pipe2, p, O_CLOEXEC);
    if (r < 0) {
        set_errno((int)-r);
        return nullptr;
    }
    // 'r': the caller reads the child's output; 'w': it writes its input.
    int mine = *mode == 'w' ? 1 : 0;
    int theirs = 1 - mine;
    File *f = fdopen_internal(p[mine], mode);
    if (!f) {
        sys(__NR_close, p[0]);
        sys(__NR_close, p[1]);
        return nullptr;
    }
    File **head = open_list_lock();
    long pid = sys(__NR_clone, SIGCHLD, 0, 0, 0, 0);
    if (pid == 0)
        run_child(cmd, p[theirs], mine ? 0 : 1, *head);
    if (pid < 0) {
        open_list_unlock();
        fclose_internal(f);
        sys(__NR_close, p[theirs]);
        set_errno((int)-pid);
        return nullptr;
    }
    f->pipe_pid = (int)pid;
    if (!mode_has(mode, 'e'))
        sys(__NR_fcntl64, p[mine], F_SETFD, 0);
    sys(__NR_close, p[theirs]);
    open_list_unlock();
    return f;
}

VELA_EXPORT int pclose(FILE *f)
{
    int pid = f->pipe_pid;
    fclose_internal(f);
    int status;
    long r;
    while ((r = sys_cp(__NR_wait4, pid, &status, 0, 0)) == -EINTR) {
    }
    if (r < 0)
        return (int)set_errno((int)-r);
    return status;
}
