/* RTLD_LAZY: a library that calls a function and reads a word no loaded
 * module defines fails to open with RTLD_NOW and leaves nothing behind;
 * with RTLD_LAZY it opens, and a later dlopen with RTLD_GLOBAL of the
 * library that defines both fills the deferred PLT and GOT slots (the GOT
 * lies in the read-only RELRO range by then).  A provider opened without
 * RTLD_GLOBAL satisfies nothing.
 *
 * vela-test: dynamic-only
 * vela-test: build-lib=fixtures/dl_lazy.c:libdl_lazy.so
 * vela-test: build-lib=fixtures/dl_provider.c:libdl_provider.so
 * vela-test: build-lib=fixtures/dl_provider.c:libdl_provider2.so
 * vela-test: ldflags=-Wl,-rpath,@LIBS@
 */
#include "check.h"
#include <dlfcn.h>
#include <string.h>

int main(void)
{
    CHECK_PTR(dlopen("libdl_lazy.so", RTLD_NOW), NULL);
    const char *e = dlerror();
    CHECK(e && strstr(e, "libdl_lazy.so: ") && strstr(e, ": symbol not found"));
    CHECK_PTR(dlopen("libdl_lazy.so", RTLD_NOLOAD), NULL);

    void *lazy = dlopen("libdl_lazy.so", RTLD_LAZY);
    CHECK(lazy != NULL);
    int (*ready)(void) = (int (*)(void))dlsym(lazy, "lazy_ready");
    int (*call_later)(void) = (int (*)(void))dlsym(lazy, "call_later");
    int (*read_later)(void) = (int (*)(void))dlsym(lazy, "read_later");
    CHECK(ready && call_later && read_later);
    CHECK_INT(ready(), 5);

    /* Loaded locally, the provider stays out of the deferred slots' reach. */
    void *local = dlopen("libdl_provider2.so", RTLD_NOW);
    CHECK(local != NULL);
    CHECK_PTR(dlsym(RTLD_DEFAULT, "provided_later"), NULL);

    void *provider = dlopen("libdl_provider.so", RTLD_NOW | RTLD_GLOBAL);
    CHECK(provider != NULL);
    CHECK_PTR(dlsym(RTLD_DEFAULT, "provided_later"), dlsym(provider, "provided_later"));
    CHECK_INT(call_later(), 99);
    CHECK_INT(read_later(), 31);
    /* The slot holds the provider's definition, not its twin's. */
    int *data = (int *)dlsym(provider, "later_data");
    CHECK(data != NULL);
    *data = 32;
    CHECK_INT(read_later(), 32);
    return check_done();
}
