// getgrnam and getgrgid: one static record, line buffer and member array
// for both, as the standard allows.
#include "accounts/accounts.h"
#include <errno.h>

namespace vela {
namespace {

LineBuffer group_line;
MemberArray group_members;
group group_record;

group *static_group(const char *name, gid_t gid)
{
    group *res;
    int err = lookup_group(name, gid, &group_record, &group_line, &group_members, &res);
    if (err)
        errno = err;
    return res;
}

} // namespace
} // namespace vela

VELA_EXPORT struct group *getgrnam(const char *name) { return vela::static_group(name, 0); }
VELA_EXPORT struct group *getgrgid(gid_t gid) { return vela::static_group(nullptr, gid); }
