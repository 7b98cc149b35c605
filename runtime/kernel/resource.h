// Resource limits at the kernel edge: the resource numbers (the public
// <sys/resource.h>'s, checked against the kernel's by tests/headers/abi.c)
// and the record prlimit64 reads and writes.
#pragma once

#include "runtime/syscall.h"
#include <sys/resource.h>

namespace vela __attribute__((visibility("hidden"))) {

struct KernelRlimit64 {
    uint64_t cur, max;
};
static_assert(sizeof(KernelRlimit64) == 16);

constexpr uint64_t kRlimInfinity = ~(uint64_t)0;

// The calling process's limit of `resource`, or kRlimInfinity when it
// cannot be read.
inline uint64_t soft_limit(int resource)
{
    KernelRlimit64 r;
    if (sys(__NR_prlimit64, 0, resource, nullptr, &r))
        return kRlimInfinity;
    return r.cur;
}

} // namespace vela
