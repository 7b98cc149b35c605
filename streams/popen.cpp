// popen and pclose: a stream on a pipe to or from "/bin/sh -c cmd".
//
// The child is made with posix_spawn.  It closes the pipes of every other
// open popen stream (their parent ends are inheritable when the mode had
// no 'e'), so a child never holds a sibling's pipe open.  The open-stream
// list stays locked from that scan until the child exists, so a pipe
// stream made concurrently is either closed in the child or not yet there.
#include "streams/creation.h"
#include "runtime/kernel/files.h"
#include <errno.h>
#include <spawn.h>

extern "C" char **__environ;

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
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    File **head = open_list_lock();
    int err = 0;
    for (File *o = *head; o && !err; o = o->next)
        if (o->pipe_pid && o->fd >= 0)
            err = posix_spawn_file_actions_addclose(&fa, o->fd);
    if (!err)
        err = posix_spawn_file_actions_adddup2(&fa, p[theirs], mine ? 0 : 1);
    pid_t pid;
    if (!err) {
        const char *argv[] = {"sh", "-c", cmd, nullptr};
        err = posix_spawn(&pid, "/bin/sh", &fa, nullptr, (char *const *)argv, __environ);
    }
    posix_spawn_file_actions_destroy(&fa);
    if (err) {
        open_list_unlock();
        fclose_internal(f);
        sys(__NR_close, p[theirs]);
        set_errno(err);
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
