// The library's system-call layer: raw calls return a value or a negative
// error number; only the outermost exported function turns a failure into
// errno and -1, with finish_syscall.
#pragma once

#include "runtime/base.h"
#include "ppc32/syscall.h"
#include <bits/syscall.h>

namespace vela __attribute__((visibility("hidden"))) {

// Any argument type that fits a register word.
template <class T> inline long arg_word(T *p) { return (long)(uintptr_t)p; }
template <class T> inline long arg_word(T v) { return (long)v; }
inline long arg_word(decltype(nullptr)) { return 0; }

template <class... A> inline long sys(long n, A... a)
{
    static_assert(sizeof...(A) <= 6, "at most six argument words");
    return raw_syscall(n, arg_word(a)...);
}

// A raw result in -4095..-1 is a failure.
inline bool is_error(long r) { return (unsigned long)r >= 0xfffff001UL; }

long finish_syscall(long r);

// System call through the cancellation-point entry: same contract as sys().
long cancellable_syscall(long n, long a = 0, long b = 0, long c = 0, long d = 0, long e = 0,
                         long f = 0);

template <class... A> inline long sys_cp(long n, A... a)
{
    static_assert(sizeof...(A) <= 6, "at most six argument words");
    return cancellable_syscall(n, arg_word(a)...);
}

// A 64-bit argument as the kernel wants it on this target: two words, high
// first.  Callers place the pair at an odd argument register (r3, r5, r7),
// inserting a zero word where needed.
inline long hi_word(long long v) { return (long)((unsigned long long)v >> 32); }
inline long lo_word(long long v) { return (long)(unsigned long)v; }

// Stores the error number of a failed raw result in errno: for the few
// exported functions that must report a failure other than -1.
long set_errno(int e);

} // namespace vela
