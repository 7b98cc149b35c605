// posix_spawn's attribute object: plain stores and fetches.  Scheduling
// attributes are not supported (ENOSYS).
#include "sysiface/spawn.h"
#include <errno.h>

namespace {
// The low eight bits, so flag values 0 to 255 are accepted.
constexpr int kSpawnFlagsMax = 255;
}

VELA_EXPORT int posix_spawnattr_init(posix_spawnattr_t *a)
{
    *a = posix_spawnattr_t{};
    // All zero means no flags and a null __fn, which makes spawn_child use execve, just as for a
    // null attribute pointer.
    return 0;
}

// The object owns no memory, so there is nothing to release.
VELA_EXPORT int posix_spawnattr_destroy(posix_spawnattr_t *) { return 0; }

VELA_EXPORT int posix_spawnattr_setflags(posix_spawnattr_t *a, short flags)
{
    // The cast lets one comparison refuse negative values too: -1 becomes 65535, which is above
    // 255. The stored flags then stay as they were.
    if ((unsigned short)flags > kSpawnFlagsMax)
        return EINVAL;
    a->__flags = flags;
    return 0;
}

VELA_EXPORT int posix_spawnattr_getflags(const posix_spawnattr_t *__restrict a, short *__restrict flags)
{
    *flags = (short)a->__flags;
    return 0;
}

VELA_EXPORT int posix_spawnattr_setpgroup(posix_spawnattr_t *a, pid_t pgrp)
{
    // Takes effect only with POSIX_SPAWN_SETPGROUP; 0 then puts the child in a new group of its
    // own.
    a->__pgrp = pgrp;
    return 0;
}

VELA_EXPORT int posix_spawnattr_getpgroup(const posix_spawnattr_t *__restrict a, pid_t *__restrict pgrp)
{
    *pgrp = a->__pgrp;
    return 0;
}

VELA_EXPORT int posix_spawnattr_setsigmask(posix_spawnattr_t *__restrict a, const sigset_t *__restrict s)
{
    // Used only with POSIX_SPAWN_SETSIGMASK; otherwise the child gets back the mask the parent had
    // before spawn blocked everything.
    a->__mask = *s;
    return 0;
}

VELA_EXPORT int posix_spawnattr_getsigmask(const posix_spawnattr_t *__restrict a, sigset_t *__restrict s)
{
    *s = a->__mask;
    return 0;
}

VELA_EXPORT int posix_spawnattr_setsigdefault(posix_spawnattr_t *__restrict a,
                                              const sigset_t *__restrict s)
{
    // Read by reset_signals only with POSIX_SPAWN_SETSIGDEF; without the flag the set is ignored.
    a->__def = *s;
    return 0;
}

VELA_EXPORT int posix_spawnattr_getsigdefault(const posix_spawnattr_t *__restrict a,
                                              sigset_t *__restrict s)
{
    *s = a->__def;
    return 0;
}

VELA_EXPORT int posix_spawnattr_setschedparam(posix_spawnattr_t *__restrict,
                                              const struct sched_param *__restrict)
{
    // The error is returned directly, and the attribute object is not touched.
    return ENOSYS;
}

VELA_EXPORT int posix_spawnattr_getschedparam(const posix_spawnattr_t *__restrict,
                                              struct sched_param *__restrict)
{
    // The output is left unwritten, so a caller must check the result before reading it.
    return ENOSYS;
}

VELA_EXPORT int posix_spawnattr_setschedpolicy(posix_spawnattr_t *, int) { return ENOSYS; }

VELA_EXPORT int posix_spawnattr_getschedpolicy(const posix_spawnattr_t *__restrict, int *__restrict)
{
    return ENOSYS;
}
