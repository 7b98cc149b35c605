// initgroups: the supplementary groups of getgrouplist, installed with
// setgroups.
#include "accounts/accounts.h"
#include "alloc/private.h"
#include <errno.h>
#include <grp.h>

namespace vela {
namespace {
// Most users are in few groups: a list this long needs no allocation.
constexpr int kInitialGroups = 32;
} // namespace
} // namespace vela

using namespace vela;

VELA_EXPORT int initgroups(const char *user, gid_t gid)
{
    gid_t first[kInitialGroups], *list = first;
    int n = kInitialGroups;
    if (group_list(user, gid, list, &n) < 0) {
        if (n <= kInitialGroups)
            return -1;
        if (!(list = (gid_t *)private_calloc((size_t)n, sizeof *list))) {
            errno = ENOMEM;
            return -1;
        }
        if (group_list(user, gid, list, &n) < 0) {
            private_free(list);
            return -1;
        }
    }
    int r = setgroups((size_t)n, list);
    if (list != first)
        private_free(list);
    return r;
}
