// The library's own allocation entry points.  They always reach the
// library's allocator, even in a program that replaces malloc, so records
// the library keeps for itself never mix with a replacement's blocks.
#pragma once

#include "runtime/base.h"

namespace vela __attribute__((visibility("hidden"))) {

void *private_malloc(size_t n);
void *private_calloc(size_t count, size_t size);
void *private_realloc(void *p, size_t n);
void private_free(void *p);

} // namespace vela
