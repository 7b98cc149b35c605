/*
 * Returns the calling thread's TLS blocks to their starting contents, walking the module list and
 * dtv slots 1 to dtv[0] in step.
 */
#include "threading/descriptor.h"

namespace vela {

void reset_static_tls()
{
    Thread *td = self();
    uintptr_t *dtv = td->dtv;
    size_t i = 1;
    for (TlsModule *p = libc.tls_list; p && i <= dtv[0]; p = p->next, i++) {
        unsigned char *block = (unsigned char *)(dtv[i] - kDtvBias);
        __builtin_memcpy(block, p->image, p->image_size);
        __builtin_memset(block + p->image_size, 0, p->block_size - p->image_size);
    }
}

} // namespace vela
