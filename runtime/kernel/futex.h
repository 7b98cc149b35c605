// The futex operations the library issues.  The public headers have no
// futex interface, so the numbers are stated here, once (the kernel's
// <linux/futex.h>).
#pragma once

namespace vela __attribute__((visibility("hidden"))) {

constexpr int kFutexWait = 0;
constexpr int kFutexWake = 1;
constexpr int kFutexRequeue = 3;
constexpr int kFutexLockPi = 6;
constexpr int kFutexUnlockPi = 7;
constexpr int kFutexPrivate = 128;

// The owner word of a robust or priority-inheriting futex: the owner's
// thread id in the low bits, and two flags the kernel sets and reads.
constexpr int kFutexWaiters = (int)0x80000000;
constexpr int kFutexOwnerDied = 0x40000000;
constexpr int kFutexTidMask = 0x3fffffff;

// A wake count meaning "every waiter".
constexpr int kFutexWakeAll = 0x7fffffff;

} // namespace vela
