// The kernel's time records on this target: the 64-bit ones of the _time64
// calls and the old 32-bit ones their fallbacks take.
#pragma once

#include <time.h>

namespace vela __attribute__((visibility("hidden"))) {

struct KernelTime64 {
    long long sec, nsec;
};
struct KernelTime32 {
    long sec, nsec;
};
static_assert(sizeof(KernelTime64) == 16 && sizeof(KernelTime32) == 8);

// timeval as the old calls (gettimeofday, setitimer, adjtimex) take it.
struct KernelTimeval32 {
    long sec, usec;
};
struct KernelItimerval32 {
    KernelTimeval32 interval, value;
};
struct KernelItimerspec64 {
    KernelTime64 interval, value;
};
struct KernelItimerspec32 {
    KernelTime32 interval, value;
};
static_assert(sizeof(KernelItimerval32) == 16 && sizeof(KernelItimerspec64) == 32);

// The kernel's sigevent: value, signal, notification kind, then the target
// thread of SIGEV_THREAD_ID, in a record of 64 bytes.
struct KernelSigevent {
    int value;
    int signo;
    int notify;
    int tid;
    int pad[12];
};
static_assert(sizeof(KernelSigevent) == 64);

// The clock-adjustment record of clock_adjtime64: every field 64 bits.
struct KernelTimex64 {
    unsigned modes;
    int : 32;
    long long offset, freq, maxerror, esterror;
    int status;
    int : 32;
    long long constant, precision, tolerance;
    long long time_sec, time_usec;
    long long tick, ppsfreq, jitter;
    int shift;
    int : 32;
    long long stabil, jitcnt, calcnt, errcnt, stbcnt;
    int tai;
    int reserved[11];
};
static_assert(sizeof(KernelTimex64) == 208);

// The old record of adjtimex and clock_adjtime: every field one word.
struct KernelTimex32 {
    unsigned modes;
    long offset, freq, maxerror, esterror;
    int status;
    long constant, precision, tolerance;
    KernelTimeval32 time;
    long tick, ppsfreq, jitter;
    int shift;
    long stabil, jitcnt, calcnt, errcnt, stbcnt;
    int tai;
    int reserved[11];
};
static_assert(sizeof(KernelTimex32) == 128);

constexpr long kNanosPerSecond = 1000000000;
constexpr long kMicrosPerSecond = 1000000;
constexpr long kNanosPerMicro = 1000;
constexpr long kTime32Max = 0x7fffffff;

// Whether seconds fit the old 32-bit records.
inline bool fits_time32(long long sec) { return sec >= -kTime32Max - 1 && sec <= kTime32Max; }

// The id of a process's or a thread's CPU-time clock: the complement of
// the id shifted past three bits, the low ones saying which clock (the
// scheduler's) and whether it is per thread.
constexpr int kCpuClockSched = 2;
constexpr int kCpuClockPerThread = 4;
inline int cpu_clock_id(int pid, bool thread)
{
    return (int)((unsigned)~pid << 3) | kCpuClockSched | (thread ? kCpuClockPerThread : 0);
}

} // namespace vela
