// dirname: the path without its last component, by writing one zero into
// it; "." for a path without a directory part, "/" for the root.
#include "runtime/base.h"

VELA_EXPORT char *dirname(char *p)
{
    static char dot[] = ".";
    static char root[] = "/";
    if (!p || !*p)
        return dot;
    size_t i = __builtin_strlen(p) - 1;
    while (i > 0 && p[i] == '/') // trailing slashes
        i--;
    while (i > 0 && p[i] != '/') // the last component
        i--;
    if (p[i] != '/')
        return dot;
    while (i > 0 && p[i - 1] == '/') // the slashes before it
        i--;
    if (i == 0)
        return root;
    p[i] = 0;
    return p;
}
