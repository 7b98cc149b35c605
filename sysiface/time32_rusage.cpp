// Resource usage for programs with 32-bit time: the old record is the
// kernel's, two 32-bit timevals and fourteen counters.  It is narrowed by
// truncation, and only when the call succeeded.
#include "sysiface/time32.h"
#include <sys/resource.h>
#include <sys/wait.h>

using namespace vela;

namespace {

constexpr int kRusageCounters = 14;

struct Rusage32 {
    Timeval32 utime, stime;
    long counters[kRusageCounters];
};
static_assert(sizeof(Rusage32) == 72);
static_assert(sizeof(struct rusage) - offsetof(struct rusage, ru_maxrss) == kRusageCounters * sizeof(long));

void narrow_rusage(const struct rusage &w, Rusage32 *out)
{
    out->utime = narrow(w.ru_utime);
    out->stime = narrow(w.ru_stime);
    __builtin_memcpy(out->counters, &w.ru_maxrss, sizeof out->counters);
}

pid_t wait_narrowed(pid_t pid, int *status, int options, Rusage32 *ru)
{
    struct rusage w;
    pid_t r = __wait4_time64(pid, status, options, ru ? &w : nullptr);
    if (r > 0 && ru)
        narrow_rusage(w, ru);
    return r;
}

} // namespace

VELA_EXPORT int getrusage(int who, Rusage32 *ru)
{
    struct rusage w;
    if (__getrusage_time64(who, &w))
        return -1;
    narrow_rusage(w, ru);
    return 0;
}

VELA_EXPORT pid_t wait4(pid_t pid, int *status, int options, Rusage32 *ru)
{
    return wait_narrowed(pid, status, options, ru);
}

VELA_EXPORT pid_t wait3(int *status, int options, Rusage32 *ru) { return wait_narrowed(-1, status, options, ru); }
