// The computed answers of the configuration queries, shared by sysconf,
// get_nprocs and get_phys_pages.
#pragma once

#include "runtime/syscall.h"

namespace vela __attribute__((visibility("hidden"))) {

// The CPUs this process may run on (the bits of its affinity mask), at
// least 1.
long cpus_available();

// Physical memory in pages: all of it, or what is free (free plus
// buffers), capped at LONG_MAX.
long memory_pages(bool available_only);

// A resource limit of this process through prlimit64: 0 or a negative
// error number.
long read_rlimit(int resource, unsigned long long *cur, unsigned long long *max);
long write_rlimit(int resource, unsigned long long cur, unsigned long long max);

} // namespace vela
