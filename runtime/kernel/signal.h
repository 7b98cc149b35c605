// Signals at the kernel edge: the signal numbers and flags (the public
// <signal.h>'s, checked against the kernel's by tests/headers/abi.c), the
// kernel's own signal set and sigaction records, which differ from the
// public ones, and the three real-time signals the library keeps for
// itself.
#pragma once

#include "runtime/syscall.h"
#include <signal.h>
#include <sys/ucontext.h>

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

// A signal number the kernel knows: 1..64.
constexpr bool is_signal_number(int sig) { return (unsigned)(sig - 1) < (unsigned)(_NSIG - 1); }
constexpr bool is_reserved_signal(int sig) { return sig >= kSigTimer && sig <= kSigSyncCall; }
// A signal number a program may name: 1..64 without the reserved three.
constexpr bool is_application_signal(int sig)
{
    return is_signal_number(sig) && !is_reserved_signal(sig);
}

constexpr unsigned long signal_bit(int sig) { return 1ul << ((sig - 1) % 32); }
constexpr int signal_word(int sig) { return (sig - 1) / 32; }

// The public sigset_t begins with the kernel's two words.
static_assert(sizeof(sigset_t) >= sizeof(KernelSigset) && alignof(sigset_t) >= alignof(KernelSigset));
inline const KernelSigset *kernel_set(const sigset_t *s) { return (const KernelSigset *)s; }
inline KernelSigset *kernel_set(sigset_t *s) { return (KernelSigset *)s; }

// The restorers the kernel returns through when a handler ends
// (ppc32/restore.S): sigreturn for plain handlers, rt_sigreturn for
// SA_SIGINFO ones, whose frame carries the siginfo and ucontext.
extern "C" void __vela_restore();
extern "C" void __vela_restore_rt();

// A handler's third argument is the kernel's ucontext; uc_regs points at
// the saved registers in pt_regs order, where the program counter is
// word 32 (the kernel's PT_NIP).
constexpr int kSavedPc = 32;
inline unsigned long &saved_pc(void *ucontext)
{
    return ((ucontext_t *)ucontext)->uc_mcontext.uc_regs->gregs[kSavedPc];
}

inline long set_signal_mask(int how, const KernelSigset *set, KernelSigset *old)
{
    return sys(__NR_rt_sigprocmask, how, set, old, kSigsetBytes);
}

inline long set_signal_action(int sig, const KernelSigaction *act, KernelSigaction *old)
{
    return sys(__NR_rt_sigaction, sig, act, old, kSigsetBytes);
}

} // namespace vela
