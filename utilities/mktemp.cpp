// mktemp: a name that did not exist when it was looked at (the caller
// races every other process for it; mkstemp does not).  Failure leaves an
// empty string.
#include "utilities/temp_file.h"
#include "runtime/kernel/files.h"
#include "utilities/temp_name.h"
#include <errno.h>

using namespace vela;

VELA_EXPORT char *mktemp(char *t)
{
    char *x = template_letters(t, 0);
    if (!x) {
        set_errno(EINVAL);
        *t = 0;
        return t;
    }
    KernelStat64 st;
    for (int i = 0; i < kTempAttempts; i++) {
        random_name(x);
        long r = stat_path(t, &st, false);
        if (r == -ENOENT)
            return t;
        if (r < 0) {
            set_errno((int)-r);
            *t = 0;
            return t;
        }
    }
    set_errno(EEXIST);
    *t = 0;
    return t;
}
