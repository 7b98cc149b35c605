// getpwnam and getpwuid: one static record and line buffer for both, as
// the standard allows.
#include "accounts/accounts.h"
#include <errno.h>

namespace vela {
namespace {

LineBuffer user_line;
passwd user_record;

passwd *static_user(const char *name, uid_t uid)
{
    passwd *res;
    int err = lookup_user(name, uid, &user_record, &user_line, &res);
    if (err)
        errno = err;
    return res;
}

} // namespace
} // namespace vela

VELA_EXPORT struct passwd *getpwnam(const char *name) { return vela::static_user(name, 0); }
VELA_EXPORT struct passwd *getpwuid(uid_t uid) { return vela::static_user(nullptr, uid); }
