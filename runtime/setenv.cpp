/*
 * Adds or replaces environment entries and remembers which strings and which array were allocated
 * here, so that a program's own are never freed. setenv builds a "name=value" string for
 * env_insert, which swaps it in or appends it; env_record then notes the new string and frees a
 * replaced one it finds recorded.
 */
#include "runtime/env.h"
#include "runtime/syscall.h"
#include <errno.h>
#include <stdlib.h>

namespace vela {
namespace {

char **owned_strings;   // strings setenv made, still or formerly in use
size_t owned_count;
char **owned_array;     // the environment array, once the library made it

} // namespace

void env_record(char *s, char *t)
{
    // One pass looks for s and also puts t in the first free slot; t is then cleared, so a later
    // match for s empties its slot instead of recording t twice.
    for (size_t i = 0; i < owned_count; i++) {
        if (s && owned_strings[i] == s) {
            owned_strings[i] = t;
            free(s);
            return;
        }
        if (!owned_strings[i] && t) {
            owned_strings[i] = t;
            t = nullptr;
        }
    }
    if (!t)
        return;
    auto *grown = (char **)realloc(owned_strings, (owned_count + 1) * sizeof(char *));
    if (!grown)
        return;
    owned_strings = grown;
    owned_strings[owned_count++] = t;
}

int env_insert(char *s, size_t l, bool owned)
{
    size_t n = 0;
    if (__environ) {
        for (; __environ[n]; n++) {
            size_t i = 0;
            // Compares the '=' too: for "PATH=", l is 4 and a match leaves i at 5.
            while (i <= l && __environ[n][i] == s[i])
                i++;
            if (i > l) {
                char *old = __environ[n];
                __environ[n] = s;
                env_record(old, owned ? s : nullptr);
                return 0;
            }
        }
    }
    char **e;
    // Only an array made here can be resized; one the program installed is copied.
    if (__environ && __environ == owned_array) {
        e = (char **)realloc(owned_array, (n + 2) * sizeof *e);
        if (!e)
            goto fail;
    } else {
        e = (char **)malloc((n + 2) * sizeof *e);
        if (!e)
            goto fail;
        for (size_t i = 0; i < n; i++)
            e[i] = __environ[i];
        free(owned_array);
    }
    owned_array = e;
    e[n] = s;
    e[n + 1] = nullptr;
    __environ = e;
    if (owned)
        env_record(nullptr, s);
    return 0;
fail:
    if (owned)
        free(s);
    return -1;
}

} // namespace vela

VELA_EXPORT int setenv(const char *name, const char *value, int overwrite)
{
    using namespace vela;
    size_t l;
    if (!name || !(l = env_name_length(name)) || name[l])
        return (int)set_errno(EINVAL);
    if (!overwrite && env_lookup(name))
        return 0;
    size_t lv = 0;
    while (value[lv])
        lv++;
    char *s = (char *)malloc(l + lv + 2);
    if (!s)
        return -1;
    __builtin_memcpy(s, name, l);
    s[l] = '=';
    __builtin_memcpy(s + l + 1, value, lv + 1);
    return env_insert(s, l, true);
}
