#include "alloc/heap.h"
#include "runtime/syscall.h"
#include <errno.h>
#include <stdlib.h>

// The block comes from the public malloc, so that a program replacing
// malloc gets every block it will be asked to free; then only the
// library's own blocks may skip clearing memory known to be zero.
VELA_EXPORT void *calloc(size_t count, size_t size)
{
    if (size && count > (size_t)-1 / size) {
        vela::set_errno(ENOMEM);
        return nullptr;
    }
    size_t n = count * size;
    void *p = malloc(n);
    if (p)
        vela::heap::clear_block(p, n, !vela::heap::malloc_was_replaced());
    return p;
}
