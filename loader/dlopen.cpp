// dlopen.  In a dynamically linked process the loading code is linked in
// (open_module.cpp, referred to weakly here); a static program has no
// loader, and dlopen of a file fails there with a message.

#include "loader/dso.h"
#include <dlfcn.h>

namespace vela {
void *open_module(const char *file, int mode) __attribute__((weak));
}

using namespace vela;

VELA_EXPORT void *dlopen(const char *file, int mode)
{
    if (!file)
        return &app;
    if (!open_module) {
        dl_error("Error loading shared library %s: Dynamic loading is not supported in a "
                 "statically linked program", file);
        return nullptr;
    }
    return open_module(file, mode);
}
