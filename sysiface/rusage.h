// The kernel's resource-usage record has 32-bit time values and is 16
// bytes shorter than the public one, whose two timevals have 64-bit
// fields: it is written 16 bytes in, and its four time words are then
// widened into place, front to back, each read before it is overwritten.
#pragma once

#include "runtime/base.h"
#include <sys/resource.h>

namespace vela __attribute__((visibility("hidden"))) {

constexpr size_t kRusageWidening = 16;  // the public record's extra bytes
static_assert(sizeof(struct rusage) == 72 + kRusageWidening);

// Where the kernel is to write its record inside `ru`.
inline void *kernel_rusage(struct rusage *ru) { return (char *)ru + kRusageWidening; }

// Widens the kernel's record written at kernel_rusage(ru).
inline void widen_rusage(struct rusage *ru)
{
    auto *k = (const long *)kernel_rusage(ru);
    long us = k[0], uu = k[1], ss = k[2], su = k[3];
    ru->ru_utime.tv_sec = us;
    ru->ru_utime.tv_usec = uu;
    ru->ru_stime.tv_sec = ss;
    ru->ru_stime.tv_usec = su;
}

} // namespace vela
