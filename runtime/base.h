// Definitions every translation unit of the library starts from.
//
// An exported function is written as
//     VELA_EXPORT int getpid() { ... }
// and gets C linkage with default visibility.  Everything else the library
// defines lives in namespace vela, which is hidden: no internal call goes
// through the GOT or the PLT, and a program cannot interpose internals.
#pragma once

#include <stddef.h>
#include <stdint.h>

#define VELA_EXPORT extern "C" __attribute__((visibility("default")))
// For exported objects, defined inside an extern "C" block.  A const
// object needs a separate `extern VELA_PUBLIC` declaration before its
// definition: on the definition alone gcc ignores the attribute.
#define VELA_PUBLIC __attribute__((visibility("default")))
// A further exported name for the same definition: VELA_ALIAS(getenv, __getenv).
#define VELA_ALIAS(target, name) \
    extern "C" __attribute__((visibility("default"), alias(#target), copy(target))) decltype(target) name
#define VELA_WEAK_ALIAS(target, name) \
    extern "C" __attribute__((visibility("default"), weak, alias(#target), copy(target))) decltype(target) name

#define VELA_NOINLINE __attribute__((noinline))
#define VELA_COLD __attribute__((cold))
#define VELA_LIKELY(x) __builtin_expect(!!(x), 1)
#define VELA_UNLIKELY(x) __builtin_expect(!!(x), 0)

namespace vela __attribute__((visibility("hidden"))) {

// Terminates the process at once with an invalid memory access: used where
// the library has detected a state it cannot continue from (heap
// corruption, a smashed stack, an impossible start-up) and must not run any
// more code of the program or print anything.
//
// The null address goes through an empty asm so the compiler cannot see
// the store is to null: a visible null store is undefined behaviour, and
// gcc then treats every path to crash() as unreachable and deletes the
// checks that lead to it.  invalid_access() is the store alone, for a
// caller with a fallback of its own after it (abort): the compiler must
// assume it returns.
inline void invalid_access()
{
    volatile int *zero = nullptr;
    __asm__ __volatile__("" : "+r"(zero));
    *zero = 0;
}

[[noreturn]] inline void crash()
{
    invalid_access();
    __builtin_trap();
}

template <class To, class From> inline To bit_cast(const From &f)
{
    static_assert(sizeof(To) == sizeof(From));
    return __builtin_bit_cast(To, f);
}

} // namespace vela
