// Resource usage.  The kernel's record has 32-bit time values and is 16
// bytes shorter than the public one, whose two timevals have 64-bit
// fields: it is written 16 bytes in, and its four time words are then
// widened into place, front to back, each read before it is overwritten.
#include "runtime/syscall.h"
#include <sys/resource.h>

namespace vela {

namespace {
constexpr size_t kTimeWidening = 16;  // the public record's extra bytes
static_assert(sizeof(struct rusage) == 72 + kTimeWidening);

// Widens the kernel's rusage written at (char *)ru + 16.
void widen_rusage(struct rusage *ru)
{
    auto *k = (const long *)((char *)ru + kTimeWidening);
    long us = k[0], uu = k[1], ss = k[2], su = k[3];
    ru->ru_utime.tv_sec = us;
    ru->ru_utime.tv_usec = uu;
    ru->ru_stime.tv_sec = ss;
    ru->ru_stime.tv_usec = su;
}

} // namespace
} // namespace vela

using namespace vela;

VELA_EXPORT int __getrusage_time64(int who, struct rusage *ru)
{
    long r = sys(__NR_getrusage, who, (char *)ru + kTimeWidening);
    if (!r)
        widen_rusage(ru);
    return (int)finish_syscall(r);
}
