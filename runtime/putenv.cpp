#include "runtime/env.h"

// The caller's string itself goes into the environment and is never freed
// or copied by the library.
VELA_EXPORT int putenv(char *s)
{
    size_t l = vela::env_name_length(s);
    if (!l || !s[l])
        return vela::env_remove(s);
    return vela::env_insert(s, l, false);
}
