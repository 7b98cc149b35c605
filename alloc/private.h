// The library's own allocation entry points.  They always reach the
// library's allocator, even in a program that replaces malloc, so records
// the library keeps for itself never mix with a replacement's blocks.
// What a function returns to its caller for the caller to free comes from
// the public malloc instead.
#pragma once

#include "runtime/base.h"

namespace vela __attribute__((visibility("hidden"))) {

void *private_malloc(size_t n);
void *private_calloc(size_t count, size_t size);
void *private_realloc(void *p, size_t n);
void private_free(void *p);

// Set by the loader at program start when the definition of malloc
// (respectively aligned_alloc) that symbol lookup finds lies outside this
// library.  Then calloc always clears what malloc returned, and the
// library's aligned_alloc refuses (ENOMEM) unless aligned_alloc is replaced
// too, since the replacement's free could not take its blocks.
extern int malloc_replaced;
extern int aligned_alloc_replaced;

// The fork hook, called by fork: who < 0 before the fork system call
// (takes the allocator lock when locks are in use), 0 in the parent after
// it (releases it), > 0 in the child (resets the lock word, so the child
// never inherits a lock held by a thread that does not exist there).
void malloc_atfork(int who);

// Memory donation, called by the loader before the program runs: the
// writable range [start, end), which nothing else uses, becomes permanent
// single-slot groups (never released, never unmapped).  It is cleared
// first.  When no descriptor can be had the rest of the range is left
// alone.
void malloc_donate(char *start, char *end);

} // namespace vela
