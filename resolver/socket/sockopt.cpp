// getsockopt and setsockopt.  The time-out and time-stamp options of
// <sys/socket.h> are the kernel's 64-bit-time ones (struct timeval has
// 64-bit seconds here).  A kernel (or emulator) without them answers
// ENOPROTOOPT; the option is then given in its old 32-bit form, whose
// time stamps recvmsg rewrites.  Time-outs are read back through the old
// form first: every kernel and emulator converts that one, while some
// emulators pass the new one through unconverted; a time-out beyond 2^31
// seconds is the only value it cannot show.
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

// The old number of a time-stamp option, or 0.
int old_timestamp_name(int level, int name)
{
    if (level != SOL_SOCKET)
        return 0;
    switch (name) {
    case SO_TIMESTAMP:
        return kSoTimestampOld;
    case SO_TIMESTAMPNS:
        return kSoTimestampnsOld;
    case SO_TIMESTAMPING:
        return SO_TIMESTAMPING_OLD;
    }
    return 0;
}

} // namespace
} // namespace vela

VELA_EXPORT int getsockopt(int fd, int level, int name, void *__restrict value, socklen_t *__restrict len)
{
    using namespace vela;
    if (is_timeout(level, name) && *len >= sizeof(struct timeval)) {
        KernelTimeval32 old;
        socklen_t olen = sizeof old;
        long r = socket_call(__NR_getsockopt, kSysGetsockopt, fd, level, old_timeout_name(name), &old, &olen);
        if (r != -ENOPROTOOPT) {
            if (r == 0) {
                struct timeval v = {old.sec, old.usec};
                __builtin_memcpy(value, &v, sizeof v);
                *len = sizeof v;
            }
            return (int)finish_syscall(r);
        }
    }
    long r = socket_call(__NR_getsockopt, kSysGetsockopt, fd, level, name, value, len);
    if (r == -ENOPROTOOPT)
        if (int old = old_timestamp_name(level, name))
            r = socket_call(__NR_getsockopt, kSysGetsockopt, fd, level, old, value, len);
    return (int)finish_syscall(r);
}

VELA_EXPORT int setsockopt(int fd, int level, int name, const void *value, socklen_t len)
{
    using namespace vela;
    long r = socket_call(__NR_setsockopt, kSysSetsockopt, fd, level, name, value, len);
    if (r != -ENOPROTOOPT)
        return (int)finish_syscall(r);
    if (is_timeout(level, name) && len >= sizeof(struct timeval)) {
        struct timeval v;
        __builtin_memcpy(&v, value, sizeof v);
        if (v.tv_sec != (long)v.tv_sec)
            return (int)finish_syscall(-ENOTSUP);
        KernelTimeval32 old = {(long)v.tv_sec, (long)v.tv_usec};
        r = socket_call(__NR_setsockopt, kSysSetsockopt, fd, level, old_timeout_name(name), &old, sizeof old);
    } else if (int old = old_timestamp_name(level, name)) {
        r = socket_call(__NR_setsockopt, kSysSetsockopt, fd, level, old, value, len);
    }
    return (int)finish_syscall(r);
}
