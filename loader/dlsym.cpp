// dlsym and its 64-bit-time entry, dlclose and dlinfo: the calls that take
// a handle.  A handle is a module's record; the program's (what
// dlopen(NULL) returns) and RTLD_DEFAULT search the global scope,
// RTLD_NEXT the modules after the caller's, any other handle its module
// and that module's dependencies.

#include "loader/dso.h"
#include "threading/thread.h"
#include <dlfcn.h>

namespace vela {
namespace {

void *lookup(void *handle, const char *name, const void *caller)
{
    rw_read_lock(&loader_lock);
    SymbolHit hit = {nullptr, nullptr};
    bool valid = true;
    if (!handle || handle == &app) {
        hit = find_symbol(ld.head, name, false);
    } else if (handle == RTLD_NEXT) {
        Dso *m = module_at(caller);
        if (!m)
            m = &app;
        hit = find_symbol(m->next, name, false);
    } else if (valid_handle(handle)) {
        hit = find_symbol_in_deps((Dso *)handle, name);
    } else {
        valid = false;
    }
    rw_read_unlock(&loader_lock);
    if (!valid) {
        dl_error("Invalid library handle %p", handle);
        return nullptr;
    }
    if (!hit.sym) {
        dl_error("Symbol not found: %s", name);
        return nullptr;
    }
    // A TLS symbol's address is the calling thread's copy.
    if (ELF32_ST_TYPE(hit.sym->st_info) == STT_TLS)
        return (char *)self()->dtv[hit.dso->tls_id] - kDtvBias + hit.sym->st_value;
    return hit.dso->base + hit.sym->st_value;
}

} // namespace

bool valid_handle(const void *h)
{
    if (h == &app)
        return true;
    for (Dso *p = ld.head; p; p = p->next)
        if (p == h)
            return true;
    return false;
}

} // namespace vela

using namespace vela;

// The caller's address places RTLD_NEXT: neither entry may be inlined into
// the other or tail-called, so each reads its own return address.
VELA_EXPORT VELA_NOINLINE void *dlsym(void *__restrict handle, const char *__restrict name)
{
    void *r = lookup(handle, name, __builtin_return_address(0));
    __asm__ __volatile__("" ::: "memory");
    return r;
}

VELA_EXPORT VELA_NOINLINE void *__dlsym_time64(void *__restrict handle, const char *__restrict name)
{
    char buf[36];
    void *r = lookup(handle, time64_redirect(name, buf), __builtin_return_address(0));
    __asm__ __volatile__("" ::: "memory");
    return r;
}

VELA_EXPORT int dlclose(void *handle)
{
    rw_read_lock(&loader_lock);
    bool valid = valid_handle(handle);
    rw_read_unlock(&loader_lock);
    if (valid)
        return 0;  // modules stay loaded until the process ends
    dl_error("Invalid library handle %p", handle);
    return 1;
}

VELA_EXPORT int dlinfo(void *__restrict handle, int request, void *__restrict result)
{
    rw_read_lock(&loader_lock);
    bool valid = valid_handle(handle);
    rw_read_unlock(&loader_lock);
    if (!valid) {
        dl_error("Invalid library handle %p", handle);
        return -1;
    }
    if (request != RTLD_DI_LINKMAP) {
        dl_error("Unsupported request %d", request);
        return -1;
    }
    *(void **)result = handle;
    return 0;
}
