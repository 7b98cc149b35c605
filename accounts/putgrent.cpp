// putgrent: one group line, written under one hold of the stream lock so
// that no other thread's output lands inside it.
#include "accounts/accounts.h"
#include "accounts/writers.h"
#include <errno.h>

VELA_EXPORT int putgrent(const struct group *gr, FILE *f)
{
    if (!gr || !f) {
        errno = EINVAL;
        return -1;
    }
    using namespace vela;
    StreamGuard g(f);
    if (print_line(f, "%s:%s:%u:", gr->gr_name, gr->gr_passwd, gr->gr_gid) < 0)
        return -1;
    for (char **m = gr->gr_mem; m && *m; m++)
        if (print_line(f, m == gr->gr_mem ? "%s" : ",%s", *m) < 0)
            return -1;
    return putc_unlocked_inline('\n', f) < 0 ? -1 : 0;
}
