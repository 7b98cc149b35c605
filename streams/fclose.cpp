// fclose.
#include "streams/creation.h"
#include <stdlib.h>

namespace vela {

int fclose_internal(File *f)
{
    int r;
    {
        StreamGuard g(f);
        r = flush_unlocked(f);
        r |= f->close(f);
    }
    // The standard streams and caller-owned records survive as records.
    if (f->flags & kPermanent)
        return r;
    if (f->lockcount)
        unlist_locked(f);
    open_list_remove(f);
    free(f->getln_buf);
    free(f);
    return r;
}

} // namespace vela

VELA_EXPORT int fclose(FILE *f) { return vela::fclose_internal(f); }
