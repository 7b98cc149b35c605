/* Dependency graphs opened at run time: a diamond (top needs left and
 * right, both need bottom) constructed once, dependencies first, and found
 * again by name and by path as one handle; a handle's scope holding its
 * indirect dependencies and nothing else; RTLD_NOLOAD; RTLD_LOCAL hiding a
 * library from later relocations until RTLD_GLOBAL makes it visible;
 * dlopen(NULL); dlclose and dlinfo; the 64-bit-time redirection of dlsym.
 *
 * vela-test: dynamic-only
 * vela-test: build-lib=fixtures/dl_bottom.c:libdl_bottom.so
 * vela-test: build-lib=fixtures/dl_left.c:libdl_left.so:-ldl_bottom
 * vela-test: build-lib=fixtures/dl_right.c:libdl_right.so:-ldl_bottom
 * vela-test: build-lib=fixtures/dl_top.c:libdl_top.so:-ldl_left -ldl_right
 * vela-test: build-lib=fixtures/dl_local.c:libdl_local.so
 * vela-test: build-lib=fixtures/dl_uses_local.c:libdl_uses_local.so
 * vela-test: ldflags=-Wl,-rpath,@LIBS@
 * vela-test: args=@LIBS@
 * vela-test: cflags=-fno-builtin
 */
#include "check.h"
#include <dirent.h>
#include <dlfcn.h>
#include <link.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

static char dir[400];

static const char *path(const char *name)
{
    static char buf[512];
    snprintf(buf, sizeof buf, "%s/%s", dir, name);
    return buf;
}

static int modules(void)
{
    int n = 0;
    for (struct link_map *m = dlopen(NULL, RTLD_NOW); m; m = m->l_next)
        n++;
    return n;
}

static int ends_with(const char *s, const char *tail)
{
    size_t a = strlen(s), b = strlen(tail);
    return a >= b && !strcmp(s + a - b, tail);
}

int main(int argc, char **argv)
{
    if (argc < 2)
        return 2;
    snprintf(dir, sizeof dir, "%s", argv[1]);

    /* The program's handle: the global scope. */
    void *self = dlopen(NULL, RTLD_NOW);
    CHECK(self != NULL);
    CHECK_PTR(dlsym(self, "printf"), (void *)printf);
    CHECK_PTR(dlsym(RTLD_DEFAULT, "bottom_value"), NULL);
    CHECK_STR(dlerror(), "Symbol not found: bottom_value");
    CHECK_PTR(dlerror(), NULL);

    /* The diamond, by name through the program's run path. */
    int before = modules();
    void *top = dlopen("libdl_top.so", RTLD_NOW);
    CHECK(top != NULL);
    CHECK_INT(modules(), before + 4);
    char *log = dlsym(top, "dl_log");
    CHECK(log != NULL);
    CHECK_STR(log, "blrt");
    int (*top_value)(void) = (int (*)(void))dlsym(top, "top_value");
    CHECK(top_value && top_value() == 32);

    /* Again by path, and its parts by name: the same modules, and no
     * constructor runs twice. */
    CHECK_PTR(dlopen(path("libdl_top.so"), RTLD_LAZY), top);
    void *left = dlopen("libdl_left.so", RTLD_NOW | RTLD_NOLOAD);
    CHECK(left != NULL && left != top);
    CHECK_PTR(dlopen(path("libdl_left.so"), RTLD_NOW), left);
    CHECK_INT(modules(), before + 4);
    CHECK_STR(log, "blrt");

    /* A handle's scope: the module and all its dependencies, no more;
     * opened locally, nothing of it is global. */
    CHECK(dlsym(top, "bottom_value") != NULL);
    CHECK(dlsym(left, "bottom_value") != NULL);
    CHECK_PTR(dlsym(left, "right_value"), NULL);
    CHECK_STR(dlerror(), "Symbol not found: right_value");
    CHECK_PTR(dlsym(RTLD_DEFAULT, "top_value"), NULL);
    dlerror();

    /* RTLD_NOLOAD of what is not loaded loads nothing. */
    CHECK_PTR(dlopen("libdl_local.so", RTLD_NOW | RTLD_NOLOAD), NULL);
    CHECK_STR(dlerror(), "Library libdl_local.so is not already loaded");
    CHECK_PTR(dlerror(), NULL);
    CHECK_PTR(dlopen(path("libdl_local.so"), RTLD_NOLOAD), NULL);
    CHECK_INT(modules(), before + 4);

    /* RTLD_LOCAL keeps local_sym from the next library's relocation ... */
    void *local = dlopen("libdl_local.so", RTLD_NOW);
    CHECK(local != NULL);
    CHECK_PTR(dlsym(RTLD_DEFAULT, "local_sym"), NULL);
    CHECK_PTR(dlopen("libdl_uses_local.so", RTLD_NOW), NULL);
    char expected[600];
    snprintf(expected, sizeof expected, "Error relocating %s: local_sym: symbol not found",
             path("libdl_uses_local.so"));
    CHECK_STR(dlerror(), expected);
    CHECK_PTR(dlopen("libdl_uses_local.so", RTLD_NOLOAD), NULL);
    /* ... until RTLD_GLOBAL makes the loaded library global. */
    CHECK_PTR(dlopen("libdl_local.so", RTLD_NOW | RTLD_GLOBAL | RTLD_NOLOAD), local);
    CHECK(dlsym(RTLD_DEFAULT, "local_sym") != NULL);
    void *uses = dlopen("libdl_uses_local.so", RTLD_NOW);
    CHECK(uses != NULL);
    int (*uses_local)(void) = (int (*)(void))dlsym(uses, "uses_local");
    CHECK(uses_local && uses_local() == 78);

    /* dlclose validates and unloads nothing; dlinfo gives the link map. */
    CHECK_INT(dlclose(top), 0);
    CHECK_INT(top_value(), 32);
    static int not_a_handle;
    CHECK_INT(dlclose(&not_a_handle), 1);
    char bad[64];
    snprintf(bad, sizeof bad, "Invalid library handle %p", (void *)&not_a_handle);
    CHECK_STR(dlerror(), bad);
    CHECK_PTR(dlsym(&not_a_handle, "top_value"), NULL);
    CHECK_STR(dlerror(), bad);
    struct link_map *lm = NULL;
    CHECK_INT(dlinfo(top, RTLD_DI_LINKMAP, &lm), 0);
    CHECK_PTR(lm, top);
    CHECK(lm && ends_with(lm->l_name, "/libdl_top.so"));
    CHECK_INT(dlinfo(top, 99, &lm), -1);
    CHECK_STR(dlerror(), "Unsupported request 99");
    CHECK_INT(dlinfo(&not_a_handle, RTLD_DI_LINKMAP, &lm), -1);
    CHECK_STR(dlerror(), bad);

    /* This library under its reserved names. */
    void *libc = dlopen("libc.so", RTLD_NOW | RTLD_NOLOAD);
    CHECK(libc != NULL);
    CHECK_PTR(dlopen("libc.so.6", RTLD_NOW), libc);
    CHECK_PTR(dlopen("libpthread.so.0", RTLD_NOW), libc);
    CHECK_PTR(dlsym(libc, "malloc"), (void *)malloc);

    /* dlsym compiled here is the 64-bit-time entry: "time" gives the
     * function this program's time() calls; a name without a 64-bit-time
     * variant is itself. */
    CHECK_PTR(dlsym(self, "time"), (void *)time);
    CHECK_PTR(dlsym(RTLD_DEFAULT, "readdir"), (void *)readdir);
    CHECK_PTR(dlsym(RTLD_DEFAULT, "clock_gettime"), (void *)clock_gettime);
    return check_done();
}
