// The stat family's core, shared by the stat entries, statx's fallback,
// fdopendir and ftok: each fills the public struct stat and returns 0 or
// a negative error number.
#pragma once

#include "runtime/syscall.h"
#include <sys/stat.h>

namespace vela __attribute__((visibility("hidden"))) {

long fstatat_into(int fd, const char *path, struct stat *st, int flag);
long fstat_into(int fd, struct stat *st);

// What fstatat_into does on a kernel without statx: the stat64 calls.
long fstatat_without_statx(int fd, const char *path, struct stat *st, int flag);

} // namespace vela
