// Resource limits.  prlimit64 holds both values in 64 bits, as the public
// struct rlimit does; a kernel without it has the 32-bit calls, where
// ~0 means unlimited.
#include "sysiface/config.h"
#include <errno.h>
#include <limits.h>
#include <sys/resource.h>

namespace vela {

namespace {

struct KernelRlimit32 {
    unsigned long cur, max;
};
constexpr unsigned long kRlim32Infinity = ~0ul;

unsigned long long widen(unsigned long v) { return v == kRlim32Infinity ? RLIM_INFINITY : v; }
// Saturates: 0x100000000 does not fit 32 bits and becomes unlimited, while 0xfffffffe passes
// unchanged.
unsigned long narrow(unsigned long long v) { return v >= kRlim32Infinity ? kRlim32Infinity : (unsigned long)v; }

// Returns the raw kernel result and leaves errno alone; the older call is tried only on ENOSYS, so
// a real refusal is not repeated.
long get_limit(int resource, struct rlimit *rl)
{
    long r = sys(__NR_prlimit64, 0, resource, 0, rl);
    if (r != -ENOSYS)
        return r;
    KernelRlimit32 k;
    r = sys(__NR_ugetrlimit, resource, &k);
    if (!r)
        *rl = {widen(k.cur), widen(k.max)};
    return r;
}

} // namespace

// Both outputs stay unwritten on failure, and max may be null when only the soft limit is wanted.
long read_rlimit(int resource, unsigned long long *cur, unsigned long long *max)
{
    struct rlimit rl;
    long r = get_limit(resource, &rl);
    if (!r) {
        *cur = rl.rlim_cur;
        if (max)
            *max = rl.rlim_max;
    }
    return r;
}

long write_rlimit(int resource, unsigned long long cur, unsigned long long max)
{
    struct rlimit rl = {cur, max};
    long r = sys(__NR_prlimit64, 0, resource, &rl, 0);
    if (r == -ENOSYS) {
        KernelRlimit32 k = {narrow(cur), narrow(max)};
        r = sys(__NR_setrlimit, resource, &k);
    }
    return r;
}

} // namespace vela

using namespace vela;

// The caller's struct goes to prlimit64 unconverted, so its layout must match the kernel's.
static_assert(sizeof(struct rlimit) == 16, "the kernel's rlimit64 record");

VELA_EXPORT int getrlimit(int resource, struct rlimit *rl)
{
    return (int)finish_syscall(get_limit(resource, rl));
}

VELA_EXPORT int setrlimit(int resource, const struct rlimit *rl)
{
    return (int)finish_syscall(write_rlimit(resource, rl->rlim_cur, rl->rlim_max));
}

// There is no fallback here: the older calls take no pid, so ENOSYS reaches the caller.
VELA_EXPORT int prlimit(pid_t pid, int resource, const struct rlimit *rl, struct rlimit *old)
{
    return (int)finish_syscall(sys(__NR_prlimit64, pid, resource, rl, old));
}

// The descriptor limit, as the old BSD call reports it.
VELA_EXPORT int getdtablesize()
{
    struct rlimit rl;
    // A failed query also answers INT_MAX, with errno untouched because get_limit never sets it.
    if (get_limit(RLIMIT_NOFILE, &rl))
        return INT_MAX;
    // RLIM_INFINITY would not fit an int, so it is capped; a soft limit of 1024 returns 1024.
    return rl.rlim_cur > INT_MAX ? INT_MAX : (int)rl.rlim_cur;
}
