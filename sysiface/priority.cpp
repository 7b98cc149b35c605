// Scheduling priorities.  The kernel's getpriority answers 40 - nice (so
// that no success looks like an error); the library turns it back.
#include "runtime/syscall.h"
#include <errno.h>
#include <sys/resource.h>
#include <unistd.h>

using namespace vela;

namespace {

constexpr int kNiceBias = 20;  // getpriority's raw value is kNiceBias - nice
constexpr int kNiceMin = -20, kNiceMax = 19;
// nice() reads and adds only increments within the full range of values
// (2 * kNiceBias - 1); a larger one goes straight to the end of the range.
constexpr int kNiceSpan = 2 * kNiceBias - 1;

int nice_of_raw(long raw) { return kNiceBias - (int)raw; }

} // namespace

VELA_EXPORT int getpriority(int which, id_t who)
{
    long r = sys(__NR_getpriority, which, who);
    if (is_error(r))
        return (int)finish_syscall(r);
    return nice_of_raw(r);
}

VELA_EXPORT int setpriority(int which, id_t who, int prio)
{
    return (int)finish_syscall(sys(__NR_setpriority, which, who, prio));
}

VELA_EXPORT int nice(int inc)
{
    int value = inc;
    if (inc > -kNiceSpan - 1 && inc < kNiceSpan + 1) {
        long raw = sys(__NR_getpriority, PRIO_PROCESS, 0);
        if (is_error(raw))
            return (int)finish_syscall(raw);
        value += nice_of_raw(raw);
    }
    if (value > kNiceMax)
        value = kNiceMax;
    long r = sys(__NR_setpriority, PRIO_PROCESS, 0, value);
    if (r == -EACCES)
        r = -EPERM;
    if (r)
        return (int)finish_syscall(r);
    return value < kNiceMin ? kNiceMin : value;
}
