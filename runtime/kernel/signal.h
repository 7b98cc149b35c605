// Signals at the kernel edge: the signal numbers and flags (the public
// <signal.h>'s, checked against the kernel's by tests/headers/abi.c), the
// kernel's own signal set and sigaction records, which differ from the
// public ones, and the three real-time signals the library keeps for
// itself.
#pragma once

#include "runtime/syscall.h"
#include <signal.h>

namespace vela __attribute__((visibility("hidden"))) {

// The kernel's signal set: one bit per signal 1..64; word[0] holds signals
// 1..32 (signal n at bit n-1), word[1] signals 33..64.
struct KernelSigset {
    unsigned long word[2];
};
constexpr size_t kSigsetBytes = sizeof(KernelSigset);
static_assert(kSigsetBytes * 8 == _NSIG - 1);

constexpr KernelSigset signal_set_of(int sig)
{
    KernelSigset s = {};
    s.word[(sig - 1) / 32] = 1ul << ((sig - 1) % 32);
    return s;
}

// The kernel's struct sigaction on this target (rt_sigaction), distinct
// from the public record.
struct KernelSigaction {
    void (*handler)(int);
    unsigned long flags;
    void (*restorer)();
    KernelSigset mask;
};
static_assert(sizeof(KernelSigaction) == 20 && offsetof(KernelSigaction, mask) == 12);

// Reserved by the library: timer notification threads, cancellation, and
// calls that must run in every thread.
constexpr int kSigTimer = 32, kSigCancel = 33, kSigSyncCall = 34;

constexpr KernelSigset kAllSignals = {{~0ul, ~0ul}};

constexpr KernelSigset signal_set_without(KernelSigset s, int sig)
{
    s.word[(sig - 1) / 32] &= ~(1ul << ((sig - 1) % 32));
    return s;
}

// Every signal a program may use: all but the reserved three.
constexpr KernelSigset kApplicationSignals = signal_set_without(
    signal_set_without(signal_set_without(kAllSignals, kSigTimer), kSigCancel), kSigSyncCall);
static_assert(kApplicationSignals.word[0] == 0x7ffffffful &&
              kApplicationSignals.word[1] == 0xfffffffcul);

inline long set_signal_mask(int how, const KernelSigset *set, KernelSigset *old)
{
    return sys(__NR_rt_sigprocmask, how, set, old, kSigsetBytes);
}

inline long set_signal_action(int sig, const KernelSigaction *act, KernelSigaction *old)
{
    return sys(__NR_rt_sigaction, sig, act, old, kSigsetBytes);
}

} // namespace vela
