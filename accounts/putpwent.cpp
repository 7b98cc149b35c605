// putpwent: one passwd line.
#include "accounts/accounts.h"
#include "accounts/writers.h"
#include <errno.h>

// Formats the whole record in a single print_line call and reduces its result to 0 or -1; a null
// argument fails with EINVAL before any output.
VELA_EXPORT int putpwent(const struct passwd *pw, FILE *f)
{
    if (!pw || !f) {
        errno = EINVAL;
        return -1;
    }
    return vela::print_line(f, "%s:%s:%u:%u:%s:%s:%s\n", pw->pw_name, pw->pw_passwd, pw->pw_uid, pw->pw_gid,
                            pw->pw_gecos, pw->pw_dir, pw->pw_shell) < 0
               ? -1
               : 0;
}
