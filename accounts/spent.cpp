// The shadow enumeration and the password-file lock: there is no shadow
// enumeration (entries are reached by name only, possibly in per-user
// files), and no lock file is taken.
#include "accounts/accounts.h"
#include <errno.h>

VELA_EXPORT void setspent(void) {}
VELA_EXPORT void endspent(void) {}
VELA_EXPORT struct spwd *getspent(void) { return nullptr; }

VELA_EXPORT int getspent_r(struct spwd *, char *, size_t, struct spwd **res)
{
    *res = nullptr;
    return ENOENT;
}

VELA_EXPORT int lckpwdf(void) { return 0; }
VELA_EXPORT int ulckpwdf(void) { return 0; }
