/*
 * Checks the whole name before writing anything, so a refused name leaves the caller's path buffer
 * untouched.
 */
#include "threading/shm_name.h"
#include <errno.h>

namespace vela {

int shm_path(const char *name, char *path)
{
    while (*name == '/')
        name++;
    size_t n = 0;
    while (name[n] && name[n] != '/' && n <= NAME_MAX)
        n++;
    if (n > NAME_MAX)
        return ENAMETOOLONG;
    // A nonzero name[n] here means the scan stopped at an inner slash.
    if (!n || name[n] || (name[0] == '.' && (n == 1 || (n == 2 && name[1] == '.'))))
        return EINVAL;
    size_t d = sizeof kShmDir - 1;
    for (size_t i = 0; i < d; i++)
        path[i] = kShmDir[i];
    for (size_t i = 0; i <= n; i++)
        path[d + i] = name[i];
    return 0;
}

} // namespace vela
