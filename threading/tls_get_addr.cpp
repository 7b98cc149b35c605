#include "threading/descriptor.h"

// The argument points to two words: the module's TLS id and the offset of
// the variable in its block.  Every block exists in every thread before
// any code of its module runs, so this never allocates.
VELA_EXPORT void *__tls_get_addr(size_t *v)
{
    return (char *)vela::self()->dtv[v[0]] + v[1];
}
