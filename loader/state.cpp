// The loader-wide state, apart from the code that fills it: a static
// program has no loader, and its run-time interface (dlsym, dladdr,
// dl_iterate_phdr, dlclose) sees an empty module list through these
// records without linking any of the loading code.

#include "loader/dso.h"
#include "threading/thread.h"

namespace vela {

Loader ld;
Dso ldso, app, vdso;
DebugRecord debug_record;
LibraryRwLock loader_lock;
uint64_t generation;

} // namespace vela
