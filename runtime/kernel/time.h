// The kernel's time records on this target: the 64-bit one of the _time64
// calls and the old 32-bit one their fallbacks take.
#pragma once

namespace vela __attribute__((visibility("hidden"))) {

struct KernelTime64 {
    long long sec, nsec;
};
struct KernelTime32 {
    long sec, nsec;
};
static_assert(sizeof(KernelTime64) == 16 && sizeof(KernelTime32) == 8);

// The old itimerval of getitimer and setitimer: two 32-bit timevals,
// the interval first.
struct KernelItimer32 {
    long interval_sec, interval_usec, value_sec, value_usec;
};
static_assert(sizeof(KernelItimer32) == 16);

constexpr long kNanosPerSecond = 1000000000;
constexpr long kTime32Max = 0x7fffffff;

} // namespace vela
