// getsockopt and setsockopt.  The time-out options of <sys/socket.h> are
// the kernel's 64-bit-time ones (struct timeval has 64-bit seconds here),
// so the values pass through unchanged; a kernel too old for them answers
// ENOPROTOOPT, and the option is then given in the old 32-bit form.
#include "resolver/socket/socket_call.h"
#include "runtime/kernel/time.h"
#include <sys/time.h>

namespace vela {
namespace {

bool is_timeout(int level, int name)
{
    return level == SOL_SOCKET && (name == SO_RCVTIMEO || name == SO_SNDTIMEO);
}
int old_timeout_name(int name) { return name == SO_RCVTIMEO ? SO_RCVTIMEO_OLD : SO_SNDTIMEO_OLD; }

} // namespace
} // namespace vela

VELA_EXPORT int getsockopt(int fd, int level, int name, void *__restrict value, socklen_t *__restrict len)
{
    using namespace vela;
    long r = socket_call(__NR_getsockopt, kSysGetsockopt, fd, level, name, value, len);
    if (r == -ENOPROTOOPT && is_timeout(level, name) && *len >= sizeof(struct timeval)) {
        KernelTimeval32 old;
        socklen_t olen = sizeof old;
        r = socket_call(__NR_getsockopt, kSysGetsockopt, fd, level, old_timeout_name(name), &old, &olen);
        if (r == 0) {
            struct timeval v = {old.sec, old.usec};
            __builtin_memcpy(value, &v, sizeof v);
            *len = sizeof v;
        }
    }
    return (int)finish_syscall(r);
}

VELA_EXPORT int setsockopt(int fd, int level, int name, const void *value, socklen_t len)
{
    using namespace vela;
    long r = socket_call(__NR_setsockopt, kSysSetsockopt, fd, level, name, value, len);
    if (r == -ENOPROTOOPT && is_timeout(level, name) && len >= sizeof(struct timeval)) {
        struct timeval v;
        __builtin_memcpy(&v, value, sizeof v);
        if (v.tv_sec != (int)v.tv_sec)
            return (int)finish_syscall(-ENOTSUP);
        KernelTimeval32 old = {(long)v.tv_sec, (long)v.tv_usec};
        r = socket_call(__NR_setsockopt, kSysSetsockopt, fd, level, old_timeout_name(name), &old, sizeof old);
    }
    return (int)finish_syscall(r);
}
