// The rest of the process and identity calls: the saved and file-system
// ids, capabilities, name spaces, the domain name.
#include "runtime/syscall.h"
#include "threading/descriptor.h"
#include <errno.h>
#include <string.h>
#include <sched.h>
#include <sys/capability.h>
#include <sys/fsuid.h>
#include <sys/utsname.h>
#include <unistd.h>

using namespace vela;

VELA_EXPORT int getresuid(uid_t *r, uid_t *e, uid_t *s) { return (int)finish_syscall(sys(__NR_getresuid, r, e, s)); }
VELA_EXPORT int getresgid(gid_t *r, gid_t *e, gid_t *s) { return (int)finish_syscall(sys(__NR_getresgid, r, e, s)); }
// These two report the previous id, never an error.
VELA_EXPORT int setfsuid(uid_t u) { return (int)sys(__NR_setfsuid, u); }
VELA_EXPORT int setfsgid(gid_t g) { return (int)sys(__NR_setfsgid, g); }
VELA_EXPORT int capget(cap_user_header_t h, cap_user_data_t d) { return (int)finish_syscall(sys(__NR_capget, h, d)); }
VELA_EXPORT int capset(cap_user_header_t h, const cap_user_data_t d)
{
    return (int)finish_syscall(sys(__NR_capset, h, d));
}
VELA_EXPORT int unshare(int flags) { return (int)finish_syscall(sys(__NR_unshare, flags)); }
VELA_EXPORT int setns(int fd, int type) { return (int)finish_syscall(sys(__NR_setns, fd, type)); }

// Set-id programs run in secure mode, which the start-up read from the
// auxiliary vector.
VELA_EXPORT int issetugid() { return libc.secure; }

VELA_EXPORT int setdomainname(const char *name, size_t n)
{
    return (int)finish_syscall(sys(__NR_setdomainname, name, n));
}

// The whole name and its terminator, or EINVAL when the buffer is short.
VELA_EXPORT int getdomainname(char *name, size_t size)
{
    struct utsname u;
    long r = sys(__NR_uname, &u);
    if (r)
        return (int)finish_syscall(r);
    size_t n = strlen(u.domainname);
    if (n >= size)
        return (int)set_errno(EINVAL);
    memcpy(name, u.domainname, n + 1);
    return 0;
}
