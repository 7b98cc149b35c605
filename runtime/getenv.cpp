/*
 * Looks up variables by scanning __environ in order; the first match wins, and the result points
 * into the entry, not a copy.
 */
#include "runtime/env.h"
#include "threading/descriptor.h"

namespace vela {

char *env_lookup(const char *name)
{
    size_t l = env_name_length(name);
    // name[l] is nonzero only if the name contains '='.
    if (!l || name[l] || !__environ)
        return nullptr;
    for (char **e = __environ; *e; e++) {
        size_t i = 0;
        while (i < l && (*e)[i] == name[i])
            i++;
        // Without the '=' test, PA would match PATH=x.
        if (i == l && (*e)[l] == '=')
            return *e + l + 1;
    }
    return nullptr;
}

} // namespace vela

VELA_EXPORT char *getenv(const char *name)
{
    return vela::env_lookup(name);
}

// In a set-user-id or set-group-id program, no environment variable is
// trusted.
VELA_EXPORT char *secure_getenv(const char *name)
{
    return vela::libc.secure ? nullptr : vela::env_lookup(name);
}
