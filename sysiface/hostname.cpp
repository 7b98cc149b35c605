#include "runtime/syscall.h"
#include <errno.h>
#include <sys/utsname.h>
#include <unistd.h>

using namespace vela;

VELA_EXPORT int uname(struct utsname *u) { return (int)finish_syscall(sys(__NR_uname, u)); }

// The node name, cut to the buffer; a name that fills it is terminated in
// its last byte.
VELA_EXPORT int gethostname(char *name, size_t size)
{
    struct utsname u;
    if (finish_syscall(sys(__NR_uname, &u)))
        return -1;
    size_t cap = size > sizeof u.nodename ? sizeof u.nodename : size;
    size_t i = 0;
    for (; i < cap && (name[i] = u.nodename[i]); i++) {
    }
    if (i && i == cap)
        name[i - 1] = 0;
    return 0;
}

VELA_EXPORT int sethostname(const char *name, size_t n)
{
    return (int)finish_syscall(sys(__NR_sethostname, name, n));
}
