// posix_spawn's file actions: records of the action and its path, linked
// newest first; the child runs them oldest first.
#include "sysiface/spawn.h"
#include <errno.h>
#include <stdlib.h>

namespace vela {
namespace {

// Returns 0, or ENOMEM with the list unchanged, since the record is linked only once it is
// complete.
int add_action(posix_spawn_file_actions_t *fa, int command, int fd, int source,
               const char *path = nullptr, int flags = 0, int mode = 0)
{
    // The path is copied into the record with its terminator, so the caller's string need not
    // outlive the call: "/tmp" takes 28 + 5 bytes. Without a path, one byte holds an empty string.
    size_t len = path ? __builtin_strlen(path) + 1 : 1;
    auto *a = (SpawnAction *)malloc(sizeof(SpawnAction) + len);
    if (!a)
        return ENOMEM;
    a->command = command;
    a->fd = fd;
    a->source = source;
    a->flags = flags;
    a->mode = mode;
    if (path)
        __builtin_memcpy(a->path, path, len);
    else
        a->path[0] = 0;
    // A reference into the action object, so the store to head below updates the object itself.
    SpawnAction *&head = action_head(fa);
    a->prev = nullptr;
    a->next = head;
    // run_actions follows next to the oldest record and comes back along prev, so both links must
    // hold.
    if (head)
        head->prev = a;
    head = a;
    return 0;
}

} // namespace
} // namespace vela

using namespace vela;

VELA_EXPORT int posix_spawn_file_actions_init(posix_spawn_file_actions_t *fa)
{
    *fa = posix_spawn_file_actions_t{};
    return 0;
}

VELA_EXPORT int posix_spawn_file_actions_destroy(posix_spawn_file_actions_t *fa)
{
    for (SpawnAction *a = action_head(fa), *next; a; a = next) {
        // Read before the free, as the record is gone afterwards.
        next = a->next;
        free(a);
    }
    // Leaves an empty list, so a second destroy frees nothing twice.
    action_head(fa) = nullptr;
    return 0;
}

VELA_EXPORT int posix_spawn_file_actions_addclose(posix_spawn_file_actions_t *fa, int fd)
{
    // The error is the return value; errno is not used for it.
    return fd < 0 ? EBADF : add_action(fa, kActClose, fd, -1);
}

VELA_EXPORT int posix_spawn_file_actions_addfchdir_np(posix_spawn_file_actions_t *fa, int fd)
{
    return fd < 0 ? EBADF : add_action(fa, kActFchdir, fd, -1);
}

VELA_EXPORT int posix_spawn_file_actions_adddup2(posix_spawn_file_actions_t *fa, int source, int fd)
{
    // Equal descriptors are accepted: run_actions then clears close-on-exec instead of
    // duplicating.
    return source < 0 || fd < 0 ? EBADF : add_action(fa, kActDup2, fd, source);
}

VELA_EXPORT int posix_spawn_file_actions_addopen(posix_spawn_file_actions_t *__restrict fa, int fd,
                                                 const char *__restrict path, int flags, mode_t mode)
{
    return fd < 0 ? EBADF : add_action(fa, kActOpen, fd, -1, path, flags, (int)mode);
}

VELA_EXPORT int posix_spawn_file_actions_addchdir_np(posix_spawn_file_actions_t *__restrict fa,
                                                     const char *__restrict path)
{
    // The fd of -1 can never equal the report pipe's descriptor, which run_actions compares with
    // every action's.
    return add_action(fa, kActChdir, -1, -1, path);
}
