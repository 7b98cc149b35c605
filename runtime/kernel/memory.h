// Memory mappings at the kernel edge: the protection, mapping and remapping
// flags (the public <sys/mman.h>'s, checked against the kernel's by
// tests/headers/abi.c) and mmap2, whose offset is counted in units of its
// own.
#pragma once

#include "runtime/syscall.h"
#include <sys/mman.h>

namespace vela __attribute__((visibility("hidden"))) {

// mmap2 takes its file offset in 4096-byte units on every page size; its
// 32-bit unit count reaches 2^44 bytes.
constexpr unsigned kMmap2Shift = 12;
constexpr uint64_t kMmap2OffsetLimit = 1ull << (32 + kMmap2Shift);

inline long map_memory(void *addr, size_t len, int prot, int flags, int fd, uint64_t off)
{
    return sys(__NR_mmap2, addr, len, prot, flags, fd, (size_t)(off >> kMmap2Shift));
}

// An anonymous private mapping, or a negative error number.
inline long map_anonymous(size_t len, int prot)
{
    return sys(__NR_mmap2, 0, len, prot, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
}

} // namespace vela
