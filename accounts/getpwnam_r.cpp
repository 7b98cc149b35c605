// getpwnam_r and getpwuid_r.
#include "accounts/accounts.h"

// Name and uid lookups both hand the caller's record and buffer to user_r.
VELA_EXPORT int getpwnam_r(const char *name, struct passwd *pw, char *buf, size_t size, struct passwd **res)
{
    return vela::user_r(name, 0, pw, buf, size, res);
}

VELA_EXPORT int getpwuid_r(uid_t uid, struct passwd *pw, char *buf, size_t size, struct passwd **res)
{
    // The null name selects the search by uid, so uid 0 stays an ordinary key.
    return vela::user_r(nullptr, uid, pw, buf, size, res);
}
