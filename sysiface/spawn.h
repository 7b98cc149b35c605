// posix_spawn's records: the attribute words and the file-action list.
#pragma once

#include "runtime/base.h"
#include <spawn.h>

namespace vela __attribute__((visibility("hidden"))) {

// The program-execution routine stored in the attributes (null: execve).
using ExecRoutine = int (*)(const char *, char *const[], char *const[]);

static_assert(sizeof(posix_spawnattr_t) == 336);
static_assert(offsetof(posix_spawnattr_t, __def) == 8 && offsetof(posix_spawnattr_t, __mask) == 136);
static_assert(offsetof(posix_spawnattr_t, __fn) == 272);

enum SpawnCommand : int { kActClose = 1, kActDup2 = 2, kActOpen = 3, kActChdir = 4, kActFchdir = 5 };

// One file action; the list in the action object is newest first.
struct SpawnAction {
    SpawnAction *next;  // older
    SpawnAction *prev;  // newer
    int command;
    int fd;
    int source;
    int flags;
    int mode;
    char path[];
};
static_assert(sizeof(SpawnAction) == 28);

inline SpawnAction *&action_head(posix_spawn_file_actions_t *fa)
{
    return *(SpawnAction **)&fa->__actions;
}
inline SpawnAction *action_head(const posix_spawn_file_actions_t *fa)
{
    return (SpawnAction *)fa->__actions;
}

// posix_spawn and posix_spawnp: 0 or a positive error number.
int spawn(pid_t *pid, const char *path, const posix_spawn_file_actions_t *fa,
          const posix_spawnattr_t *attr, char *const argv[], char *const envp[]);

} // namespace vela
