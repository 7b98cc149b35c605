// Threads at the kernel edge: the clone flags of a thread, the robust-futex
// list words, the thread-name calls and the per-thread CPU clock ids.
//
// The flag values are the public headers' (<sched.h>, <sys/prctl.h>,
// checked against the kernel's by tests/headers/abi.c); the robust-list and
// CPU-clock encodings have no public header and are the kernel's
// (<linux/futex.h>, the posix-cpu-timers clock id layout).
#pragma once

#include "runtime/syscall.h"
#include <sched.h>
#include <sys/prctl.h>

namespace vela __attribute__((visibility("hidden"))) {

// A thread shares everything a process-wide object lives in; the kernel
// stores its id for the creator, clears it (and wakes a futex there) when
// it ends, and installs its thread pointer.
constexpr unsigned long kThreadCloneFlags =
    CLONE_VM | CLONE_FS | CLONE_FILES | CLONE_SIGHAND | CLONE_THREAD | CLONE_SYSVSEM |
    CLONE_SETTLS | CLONE_PARENT_SETTID | CLONE_CHILD_CLEARTID | CLONE_DETACHED;
static_assert(kThreadCloneFlags == 0x7d0f00);

constexpr int kPrSetName = PR_SET_NAME, kPrGetName = PR_GET_NAME;
// The kernel's task name buffer, terminator included.
constexpr size_t kTaskNameSize = 16;

// The kernel's robust-list head is three words (list, offset, pending).
constexpr size_t kRobustListHeadSize = 12;

// A thread's CPU-time clock: the id is (-tid - 1) * 8 plus the kernel's
// "per thread, scheduler clock" bits.
constexpr int kCpuClockShift = 3;
constexpr int kThreadCpuClockBits = 6;

} // namespace vela
