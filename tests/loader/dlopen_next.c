/* RTLD_NEXT: an interposing library that wraps a function of the library
 * after it reaches the wrapped definition, and the program's own
 * RTLD_NEXT lookup finds the first definition after the program.
 *
 * vela-test: dynamic-only
 * vela-test: build-lib=fixtures/dl_interpose.c:libdl_interpose.so
 * vela-test: build-lib=fixtures/dl_layered.c:libdl_layered.so
 * vela-test: ldflags=-Wl,-rpath,@LIBS@ -Wl,--no-as-needed -ldl_interpose -ldl_layered
 */
#include "check.h"
#include <dlfcn.h>
#include <stdlib.h>

int layered(void);

int main(void)
{
    CHECK_INT(layered(), 101);
    void *base = dlopen("libdl_layered.so", RTLD_NOLOAD);
    CHECK(base != NULL);
    CHECK_PTR(dlsym(RTLD_NEXT, "layered"), dlsym(RTLD_DEFAULT, "layered"));
    CHECK(dlsym(RTLD_NEXT, "layered") != dlsym(base, "layered"));
    void *libc = dlopen("libc.so", RTLD_NOLOAD);
    CHECK_PTR(dlsym(RTLD_NEXT, "malloc"), dlsym(libc, "malloc"));
    CHECK_PTR(dlsym(RTLD_NEXT, "no_such_function"), NULL);
    CHECK_STR(dlerror(), "Symbol not found: no_such_function");
    return check_done();
}
