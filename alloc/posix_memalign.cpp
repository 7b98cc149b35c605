#include "threading/descriptor.h"
#include <errno.h>
#include <stdlib.h>

// Reports failure by its result, never through errno: an alignment below
// the size of a pointer is refused before errno could be touched.
VELA_EXPORT int posix_memalign(void **res, size_t align, size_t n)
{
    if (align < sizeof(void *))
        return EINVAL;
    vela::Thread *t = vela::self();
    int saved = t->errno_value;
    void *p = aligned_alloc(align, n);
    if (!p) {
        int e = t->errno_value;
        t->errno_value = saved;
        return e;
    }
    *res = p;
    return 0;
}
