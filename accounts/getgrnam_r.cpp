// getgrnam_r and getgrgid_r.
#include "accounts/accounts.h"

// Both lookups share group_r: a null name selects the search by gid, so the 0 passed with a name
// is filler.
VELA_EXPORT int getgrnam_r(const char *name, struct group *gr, char *buf, size_t size, struct group **res)
{
    return vela::group_r(name, 0, gr, buf, size, res);
}

VELA_EXPORT int getgrgid_r(gid_t gid, struct group *gr, char *buf, size_t size, struct group **res)
{
    return vela::group_r(nullptr, gid, gr, buf, size, res);
}
