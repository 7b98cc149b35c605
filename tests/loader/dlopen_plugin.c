/* A program that exports its own functions (-rdynamic) opens a plug-in
 * that calls them: the plug-in's references bind to the program, and the
 * program's definition of a name the plug-in also defines comes first,
 * for the plug-in's own calls too.
 *
 * vela-test: dynamic-only
 * vela-test: build-lib=fixtures/dl_plugin.c:libdl_plugin.so
 * vela-test: ldflags=-rdynamic -Wl,-rpath,@LIBS@
 */
#include "check.h"
#include <dlfcn.h>

int host_api(int x) { return 10 * x; }
int overridden(void) { return 5; }

int main(void)
{
    void *h = dlopen("libdl_plugin.so", RTLD_NOW | RTLD_LOCAL);
    CHECK(h != NULL);
    int (*open_fn)(int) = h ? (int (*)(int))dlsym(h, "plugin_open") : NULL;
    CHECK(open_fn != NULL);
    if (open_fn)
        CHECK_INT(open_fn(4), 45);
    CHECK_PTR(dlsym(RTLD_DEFAULT, "host_api"), (void *)host_api);
    /* The handle's own scope starts at the plug-in. */
    CHECK(dlsym(h, "overridden") != (void *)overridden);
    return check_done();
}
