// sysinfo, and the processor and memory counts read through it and the
// affinity mask.
#include "sysiface/config.h"
#include "threading/descriptor.h"
#include <limits.h>
#include <sys/sysinfo.h>

namespace vela {

namespace {
// The affinity mask asked for: 1024 CPUs, as many as the kernel's
// default configuration numbers.
constexpr size_t kAffinityBytes = 128;
} // namespace

long cpus_available()
{
    unsigned long set[kAffinityBytes / sizeof(unsigned long)];
    set[0] = 1;
    long n = sys(__NR_sched_getaffinity, 0, sizeof set, set);
    // The kernel writes whole words of its mask, mostly zero past the
    // CPUs that exist; each set bit is cleared in turn (this processor
    // has no population-count instruction).
    long count = 0;
    for (long i = 0; i < (n > 0 ? n / (long)sizeof *set : 1); i++)
        for (unsigned long w = set[i]; w; w &= w - 1)
            count++;
    return count ? count : 1;
}

long memory_pages(bool available_only)
{
    struct sysinfo si;
    if (sys(__NR_sysinfo, &si))
        return -1;
    unsigned long long unit = si.mem_unit ? si.mem_unit : 1;
    unsigned long long bytes = (unsigned long long)si.totalram * unit;
    if (available_only)
        bytes = ((unsigned long long)si.freeram + si.bufferram) * unit;
    unsigned long long pages = bytes / libc.page_size;
    return pages > LONG_MAX ? LONG_MAX : (long)pages;
}

} // namespace vela

using namespace vela;

static_assert(sizeof(struct sysinfo) == 64, "the kernel's sysinfo record");

VELA_EXPORT int sysinfo(struct sysinfo *si) { return (int)finish_syscall(sys(__NR_sysinfo, si)); }
VELA_EXPORT int get_nprocs_conf() { return (int)cpus_available(); }
VELA_EXPORT int get_nprocs() { return (int)cpus_available(); }
VELA_EXPORT long get_phys_pages() { return memory_pages(false); }
VELA_EXPORT long get_avphys_pages() { return memory_pages(true); }
VELA_EXPORT int getpagesize() { return (int)libc.page_size; }

// The 1, 5 and 15 minute load averages, as many as asked for (up to 3).
VELA_EXPORT int getloadavg(double *avg, int n)
{
    if (n < 0)
        return -1;
    struct sysinfo si;
    if (sys(__NR_sysinfo, &si))
        return -1;
    if (n > 3)
        n = 3;
    for (int i = 0; i < n; i++)
        avg[i] = (double)si.loads[i] / (1 << SI_LOAD_SHIFT);
    return n;
}
