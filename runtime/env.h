// The environment: shared pieces of getenv, setenv, unsetenv, putenv and
// clearenv.
#pragma once

#include "runtime/base.h"

extern "C" char **__environ;

namespace vela __attribute__((visibility("hidden"))) {

// Length of the name part of `s`: the characters before '=' or the end.
inline size_t env_name_length(const char *s)
{
    size_t n = 0;
    while (s[n] && s[n] != '=')
        n++;
    return n;
}

// The value of `name`, or null (also for an empty name or one with '=').
char *env_lookup(const char *name);

// Removes every entry named `name`: 0, or -1 with EINVAL for a bad name.
int env_remove(const char *name);

// Inserts "name=value" (whose name has length `l`), replacing an entry of
// the same name.  `owned` says setenv made the string.  -1 when memory is
// short: the environment is then unchanged and an owned string is freed.
int env_insert(char *s, size_t l, bool owned);

// Forgets library-made string `s` (freeing it) and records `t` as
// library-made; either may be null.
void env_record(char *s, char *t);

} // namespace vela
