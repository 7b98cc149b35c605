// Names of shared-memory objects and named semaphores: files in /dev/shm.
#pragma once

#include "runtime/base.h"
#include <limits.h>

namespace vela __attribute__((visibility("hidden"))) {

constexpr char kShmDir[] = "/dev/shm/";
constexpr size_t kShmPathMax = sizeof kShmDir - 1 + NAME_MAX + 1;

// Writes the file name for `name` into `path` (kShmPathMax bytes).
// Leading slashes are skipped; what remains must be a non-empty single
// component other than "." and "..".  0, EINVAL or ENAMETOOLONG.
int shm_path(const char *name, char *path);

} // namespace vela
