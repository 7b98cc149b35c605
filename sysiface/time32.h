// The records of the older ABI, in which time_t and the seconds of struct
// timespec and struct timeval were 32 bits, and the conversions between
// them and the library's 64-bit records.
//
// The unsuffixed time functions (time, clock_gettime, stat, select, ...)
// are the entry points such programs import: each widens its 32-bit
// arguments, calls the 64-bit entry, and narrows what comes back.  The
// rules, shared by every wrapper:
//  - widening sign-extends the seconds and copies the sub-second field; a
//    null pointer stays null;
//  - a result that is itself a time, or a record the caller must be able
//    to trust (the clock readings), fails with EOVERFLOW when its seconds
//    do not fit 32 bits (narrow_exact);
//  - status and counter records (usage, timer state, remaining sleep) are
//    narrowed by truncation, and only when the call succeeded (narrow).
//
// The old records have the same layouts as the kernel's old records, so
// they are those types under the names this layer reads them by.
#pragma once

#include "runtime/kernel/time.h"
#include "runtime/syscall.h"
#include <errno.h>
#include <sys/time.h>
#include <time.h>

namespace vela __attribute__((visibility("hidden"))) {

using Time32 = long;
using Timespec32 = KernelTime32;
using Timeval32 = KernelTimeval32;
using Itimerspec32 = KernelItimerspec32;
using Itimerval32 = KernelItimerval32;
static_assert(sizeof(Time32) == 4 && sizeof(Timespec32) == 8 && sizeof(Timeval32) == 8);
static_assert(sizeof(Itimerspec32) == 16 && sizeof(Itimerval32) == 16);

// Widening.
inline struct timespec widen(const Timespec32 &t)
{
    struct timespec w = {};
    w.tv_sec = t.sec;
    w.tv_nsec = t.nsec;
    return w;
}
inline struct timeval widen(const Timeval32 &t)
{
    struct timeval w = {};
    w.tv_sec = t.sec;
    w.tv_usec = t.usec;
    return w;
}
inline struct itimerspec widen(const Itimerspec32 &t) { return {widen(t.interval), widen(t.value)}; }
inline struct itimerval widen(const Itimerval32 &t) { return {widen(t.interval), widen(t.value)}; }

// Narrowing by truncation of the seconds.
inline Timespec32 narrow(const struct timespec &t) { return {(long)t.tv_sec, t.tv_nsec}; }
inline Timeval32 narrow(const struct timeval &t) { return {(long)t.tv_sec, (long)t.tv_usec}; }
inline Itimerspec32 narrow(const struct itimerspec &t) { return {narrow(t.it_interval), narrow(t.it_value)}; }
inline Itimerval32 narrow(const struct itimerval &t) { return {narrow(t.it_interval), narrow(t.it_value)}; }

// A 32-bit argument record seen as the 64-bit one: `get()` is null when
// the caller passed null.  Not copyable, since it points into itself.
template <class Old, class Wide = decltype(widen(*(const Old *)nullptr))> class Widened {
public:
    explicit Widened(const Old *old) : wide_(old ? widen(*old) : Wide{}), ptr_(old ? &wide_ : nullptr) {}
    Widened(const Widened &) = delete;
    Widened &operator=(const Widened &) = delete;
    Wide *get() { return ptr_; }

private:
    Wide wide_;
    Wide *ptr_;
};

// The same for the pairs of times the utimes family takes.
template <class Old, class Wide = decltype(widen(*(const Old *)nullptr))> class WidenedPair {
public:
    explicit WidenedPair(const Old *old)
        : wide_{old ? widen(old[0]) : Wide{}, old ? widen(old[1]) : Wide{}}, ptr_(old ? wide_ : nullptr)
    {
    }
    WidenedPair(const WidenedPair &) = delete;
    WidenedPair &operator=(const WidenedPair &) = delete;
    Wide *get() { return ptr_; }

private:
    Wide wide_[2];
    Wide *ptr_;
};

// For results that must be exact: -1 with EOVERFLOW unless it fits.
inline bool overflows(long long sec) { return !fits_time32(sec); }
inline long fail_overflow() { return set_errno(EOVERFLOW); }

} // namespace vela
