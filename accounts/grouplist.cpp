// getgrouplist: the base group, the groups of /etc/group that list the
// user, and the supplementary groups the cache daemon knows, each once.
#include "accounts/accounts.h"
#include "alloc/private.h"
#include "streams/creation.h"
#include "threading/thread.h"
#include <errno.h>

namespace vela {

namespace {

enum : size_t { kFound = 1, kCount };
static_assert(kCount + 1 == kGroupListReplyWords);

// The daemon's list of the user's groups: 0 with *list (allocated, null
// when the daemon does not know the user) and *n, or an error number.
int cached_groups(const char *user, gid_t **list, size_t *n)
{
    *list = nullptr;
    *n = 0;
    CacheStream cs;
    int32_t h[kGroupListReplyWords];
    bool swap;
    File *f = cache_query(&cs, kCacheGroupList, user, h, kGroupListReplyWords, &swap);
    if (!f)
        return errno;
    int err = 0;
    size_t count = (uint32_t)h[kCount];
    if (h[kFound] && count) {
        static_assert(sizeof(gid_t) == sizeof(int32_t));
        gid_t *a = (gid_t *)private_calloc(count, sizeof *a);
        if (!a)
            err = ENOMEM;
        else if ((err = cache_read_words(f, (int32_t *)a, count, swap)))
            private_free(a);
        else
            *list = a, *n = count;
    }
    close_caller_buffer(f);
    return err;
}

} // namespace

int group_list(const char *user, gid_t base, gid_t *groups, int *ngroups)
{
    CancelOff no_cancel;
    int limit = *ngroups, count = 0;
    auto add = [&](gid_t g) {
        if (count < limit)
            groups[count] = g;
        count++;
    };
    add(base);
    gid_t *cached;
    size_t ncached;
    int err = cached_groups(user, &cached, &ncached);
    if (err) {
        errno = err;
        return -1;
    }
    int saved = errno;
    File *f = fopen_internal("/etc/group", "rbe");
    if (!f && errno != ENOENT && errno != ENOTDIR) {
        private_free(cached);
        return -1;
    }
    if (f) {
        LineBuffer line;
        MemberArray mem;
        group gr;
        while (next_group(f, &line, &mem, &gr)) {
            // A group the file has is taken from the file, not twice.
            for (size_t i = 0; i < ncached; i++)
                if (cached[i] == gr.gr_gid)
                    cached[i] = base;
            for (char **m = gr.gr_mem; *m; m++)
                if (!__builtin_strcmp(*m, user)) {
                    add(gr.gr_gid);
                    break;
                }
        }
        bool failed = f->flags & kError;
        err = errno;
        free_line(&line);
        free_members(&mem);
        fclose_internal(f);
        if (failed) {
            private_free(cached);
            errno = err;
            return -1;
        }
    }
    for (size_t i = 0; i < ncached; i++)
        if (cached[i] != base)
            add(cached[i]);
    private_free(cached);
    errno = saved;
    *ngroups = count;
    return count > limit ? -1 : count;
}

} // namespace vela

VELA_EXPORT int getgrouplist(const char *user, gid_t group, gid_t *groups, int *ngroups)
{
    return vela::group_list(user, group, groups, ngroups);
}
