// sysconf: one table of 16-bit entries, indexed by the _SC_ number.
//
// An entry is either the answer itself (-1: no limit, or an option not
// supported; a small positive number), or 0 for a name that is not
// supported at all (EINVAL), or a tag: kRlimitTag | resource answers from
// that resource limit, kComputedTag | code from the switch below, for
// answers that do not fit 16 bits or are only known at run time.
#include "sysiface/config.h"
#include "threading/descriptor.h"
#include "runtime/kernel/auxv.h"
#include <errno.h>
#include <limits.h>
#include <sys/resource.h>
#include <unistd.h>

using namespace vela;

namespace {

constexpr int kSysconfNames = 251;
constexpr int16_t kRlimitTag = -32768;
constexpr int16_t kComputedTag = -256;

enum Computed : int16_t {
    kPosixVersion = 1, kArgMax, kMqPrioMax, kPageSize, kSemValueMax, kCpusConf, kCpusOnline,
    kPhysPages, kAvailPages, kZero, kIntMax, kMinSigStack, kSigStack,
};

constexpr long kPosixVersionValue = 200809;
constexpr long kArgMaxValue = 131072;
constexpr long kMqPrioMaxValue = 32768;
constexpr long kSemValueMaxValue = 0x7fffffff;
// The smallest alternate signal stack the library answers, whatever the
// kernel says, and what a recommended one adds to it.
constexpr long kMinSigStackFloor = 4096;
constexpr long kSigStackExtra = 6144;

struct Table {
    int16_t v[kSysconfNames];
};

constexpr Table build()
{
    Table t = {};
    // Every name the header defines, unlimited or unsupported unless set
    // below; the numbers without a name (200 to 234) stay 0.
    for (int i = 0; i < kSysconfNames; i++)
        t.v[i] = (i < _SC_LEVEL4_CACHE_LINESIZE + 1 || i >= _SC_IPV6) ? -1 : 0;
    auto rl = [&](int n, int res) { t.v[n] = (int16_t)(kRlimitTag | res); };
    auto code = [&](int n, Computed c) { t.v[n] = (int16_t)(kComputedTag | c); };
    rl(_SC_CHILD_MAX, RLIMIT_NPROC);
    rl(_SC_OPEN_MAX, RLIMIT_NOFILE);
    const int posix_options[] = {_SC_REALTIME_SIGNALS, _SC_TIMERS, _SC_ASYNCHRONOUS_IO, _SC_FSYNC, _SC_MAPPED_FILES,
                  _SC_MEMLOCK, _SC_MEMLOCK_RANGE, _SC_MEMORY_PROTECTION, _SC_MESSAGE_PASSING,
                  _SC_SEMAPHORES, _SC_SHARED_MEMORY_OBJECTS, _SC_VERSION, _SC_2_VERSION, _SC_2_C_BIND,
                  _SC_THREADS, _SC_THREAD_SAFE_FUNCTIONS, _SC_THREAD_ATTR_STACKADDR,
                  _SC_THREAD_ATTR_STACKSIZE, _SC_THREAD_PRIORITY_SCHEDULING, _SC_THREAD_PROCESS_SHARED,
                  _SC_ADVISORY_INFO, _SC_BARRIERS, _SC_CLOCK_SELECTION, _SC_CPUTIME, _SC_THREAD_CPUTIME,
                  _SC_MONOTONIC_CLOCK, _SC_READER_WRITER_LOCKS, _SC_SPIN_LOCKS, _SC_SPAWN, _SC_TIMEOUTS,
                  _SC_IPV6, _SC_RAW_SOCKETS};
    for (int n : posix_options)
        code(n, kPosixVersion);
    code(_SC_ARG_MAX, kArgMax);
    code(_SC_MQ_PRIO_MAX, kMqPrioMax);
    code(_SC_PAGESIZE, kPageSize);
    code(_SC_SEM_VALUE_MAX, kSemValueMax);
    code(_SC_NPROCESSORS_CONF, kCpusConf);
    code(_SC_NPROCESSORS_ONLN, kCpusOnline);
    code(_SC_PHYS_PAGES, kPhysPages);
    code(_SC_AVPHYS_PAGES, kAvailPages);
    const int zeros[] = {_SC_AIO_PRIO_DELTA_MAX, _SC_STREAMS, _SC_XOPEN_STREAMS};
    for (int n : zeros)
        code(n, kZero);
    code(_SC_DELAYTIMER_MAX, kIntMax);
    code(_SC_MINSIGSTKSZ, kMinSigStack);
    code(_SC_SIGSTKSZ, kSigStack);
    struct Fixed {
        int name;
        int16_t value;
    };
    const Fixed fixed[] = {{_SC_CLK_TCK, 100}, {_SC_NGROUPS_MAX, 32}, {_SC_TZNAME_MAX, 6},
                    {_SC_JOB_CONTROL, 1}, {_SC_SAVED_IDS, 1}, {_SC_RTSIG_MAX, 30},
                    {_SC_SEM_NSEMS_MAX, 256}, {_SC_BC_BASE_MAX, 99}, {_SC_BC_DIM_MAX, 2048},
                    {_SC_BC_SCALE_MAX, 99}, {_SC_BC_STRING_MAX, 1000}, {_SC_COLL_WEIGHTS_MAX, 2},
                    {_SC_RE_DUP_MAX, 255}, {_SC_IOV_MAX, 1024}, {_SC_LOGIN_NAME_MAX, 256},
                    {_SC_TTY_NAME_MAX, 32}, {_SC_THREAD_DESTRUCTOR_ITERATIONS, 4},
                    {_SC_THREAD_KEYS_MAX, 128}, {_SC_THREAD_STACK_MIN, 2048}, {_SC_XOPEN_VERSION, 700},
                    {_SC_XOPEN_XCU_VERSION, 700}, {_SC_XOPEN_UNIX, 1}, {_SC_XOPEN_ENH_I18N, 1},
                    {_SC_XOPEN_SHM, 1}, {_SC_NZERO, 20}, {_SC_XBS5_ILP32_OFFBIG, 1}, {_SC_REGEXP, 1},
                    {_SC_SHELL, 1}, {_SC_SYMLOOP_MAX, 40}, {_SC_V6_ILP32_OFFBIG, 1},
                    {_SC_HOST_NAME_MAX, 255}, {_SC_V7_ILP32_OFFBIG, 1}};
    for (Fixed f : fixed)
        t.v[f.name] = f.value;
    return t;
}

constexpr Table kTable = build();
static_assert(kTable.v[_SC_SIGSTKSZ] == (int16_t)(kComputedTag | kSigStack));
static_assert(kTable.v[210] == 0 && kTable.v[_SC_LEVEL4_CACHE_LINESIZE] == -1);

long min_signal_stack()
{
    long v = (long)aux_lookup(libc.auxv, AT_MINSIGSTKSZ);
    return v < kMinSigStackFloor ? kMinSigStackFloor : v;
}

long computed(int c)
{
    switch (c) {
    case kPosixVersion: return kPosixVersionValue;
    case kArgMax: return kArgMaxValue;
    case kMqPrioMax: return kMqPrioMaxValue;
    case kPageSize: return (long)libc.page_size;
    case kSemValueMax: return kSemValueMaxValue;
    case kCpusConf:
    case kCpusOnline: return cpus_available();
    case kPhysPages: return memory_pages(false);
    case kAvailPages: return memory_pages(true);
    case kIntMax: return INT_MAX;
    case kMinSigStack: return min_signal_stack();
    case kSigStack: return min_signal_stack() + kSigStackExtra;
    default: return 0;
    }
}

} // namespace

VELA_EXPORT long sysconf(int name)
{
    if ((unsigned)name >= (unsigned)kSysconfNames || !kTable.v[name])
        return set_errno(EINVAL);
    int16_t e = kTable.v[name];
    if (e >= -1)
        return e;
    if ((e & kRlimitTag) == kRlimitTag && e < kComputedTag) {
        unsigned long long cur;
        if (read_rlimit(e & ~kRlimitTag, &cur, nullptr) || cur == RLIM_INFINITY)
            return -1;
        return cur > LONG_MAX ? LONG_MAX : (long)cur;
    }
    return computed(e & ~kComputedTag);
}
