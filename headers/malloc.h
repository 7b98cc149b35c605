/* The allocator's interface beyond <stdlib.h>. */
#ifndef _MALLOC_H
#define _MALLOC_H

#include <features.h>

__VELA_BEGIN_DECLS

#include <bits/size_t.h>

void *malloc(size_t);
void *calloc(size_t, size_t);
void *realloc(void *, size_t);
void free(void *);
void *aligned_alloc(size_t, size_t);
void *reallocarray(void *, size_t, size_t);
void *memalign(size_t, size_t);
void *valloc(size_t);
/* The size last requested for a block (never more than was asked for). */
size_t malloc_usable_size(void *);

__VELA_END_DECLS

#endif
