/*
 * Removes a variable by compacting the __environ array in place: one pass slides the kept pointers
 * down over each match, so duplicates go too, and unsetenv just exports this.
 */
#include "runtime/env.h"
#include "runtime/syscall.h"
#include <errno.h>

namespace vela {

int env_remove(const char *name)
{
    size_t l = env_name_length(name);
    if (!l || name[l])
        return (int)set_errno(EINVAL);
    if (!__environ)
        return 0;
    char **out = __environ;
    for (char **e = __environ; *e; e++) {
        size_t i = 0;
        while (i < l && (*e)[i] == name[i])
            i++;
        // The '=' test rejects longer names: removing "PA" must not match "PATH=...".
        if (i == l && (*e)[l] == '=')
            env_record(*e, nullptr);
        else
            *out++ = *e;
    }
    *out = nullptr;
    return 0;
}

} // namespace vela

VELA_EXPORT int unsetenv(const char *name)
{
    return vela::env_remove(name);
}
