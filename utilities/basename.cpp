// The two basenames.  __xpg_basename is the POSIX one of <libgen.h>: it
// removes trailing slashes by writing zeros into the path.  basename is
// the one <string.h> declares for GNU programs, which pass read-only
// strings to it: it writes nothing, and a path ending in '/' gives "".
#include "runtime/base.h"

VELA_EXPORT char *__xpg_basename(char *p)
{
    static char dot[] = ".";
    if (!p || !*p)
        return dot;
    size_t i = __builtin_strlen(p) - 1;
    for (; i > 0 && p[i] == '/'; i--)
        p[i] = 0;
    while (i > 0 && p[i - 1] != '/')
        i--;
    return p + i;
}

VELA_EXPORT char *(basename)(const char *p)
{
    const char *s = __builtin_strrchr(p, '/');
    return (char *)(s ? s + 1 : p);
}
