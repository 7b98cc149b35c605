// The library's 64-bit time specification and the clock reading beneath
// every timed wait.  This is the part of timekeeping the thread layer
// needs, so it sits low in the folder order (see the README); zones,
// calendars and timers above it build on it.
#pragma once

#include "runtime/base.h"
#include <time.h>

namespace vela __attribute__((visibility("hidden"))) {

// The public struct timespec on this target, which is also the kernel's
// 64-bit record read big-endian: 64-bit seconds, 4 bytes of padding, then
// the 32-bit nanoseconds.
struct Time64 {
    long long sec;
    int pad;
    int nsec;
};
static_assert(sizeof(Time64) == sizeof(struct timespec));
static_assert(offsetof(Time64, nsec) == offsetof(struct timespec, tv_nsec));

// Reads a clock: the 64-bit-time call first, the old one on ENOSYS.
// 0 or a negative error number.
int clock_read(int clock, Time64 *ts);

} // namespace vela
