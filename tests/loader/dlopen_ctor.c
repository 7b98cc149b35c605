/* Constructors of libraries opened at run time: one that itself calls
 * dlopen of a library needing the module under construction (no
 * deadlock, the inner library sees the outer one's constructor under
 * way); one that runs while another thread opens the same library (that
 * thread's dlopen returns only once the constructor is done); dlopen from
 * an atexit handler (works) and from a module destructor (refused); the
 * destructors at exit, newest construction first (a dependency is
 * constructed before the library that needs it).
 *
 * vela-test: dynamic-only
 * vela-test: build-lib=fixtures/dl_sync.c:libdl_sync.so
 * vela-test: build-lib=fixtures/dl_slow.c:libdl_slow.so:-ldl_sync
 * vela-test: build-lib=fixtures/dl_outer.c:libdl_outer.so:-ldl_sync
 * vela-test: build-lib=fixtures/dl_inner.c:libdl_inner.so:-ldl_outer -ldl_sync
 * vela-test: build-lib=fixtures/dl_layered.c:libdl_layered.so
 * vela-test: build-lib=fixtures/dl_exit.c:libdl_exit.so
 * vela-test: build-lib=fixtures/dl_provider.c:libdl_atexit.so
 * vela-test: build-lib=fixtures/dl_fini.c:libdl_fini_a.so:-DTAG='a'
 * vela-test: build-lib=fixtures/dl_fini.c:libdl_fini_c.so:-DTAG='c'
 * vela-test: build-lib=fixtures/dl_fini.c:libdl_fini_b.so:-DTAG='b' -Wl,--no-as-needed -ldl_fini_c
 * vela-test: ldflags=-Wl,-rpath,@LIBS@ -ldl_sync -lpthread
 * vela-test: expect-stdout=dlopen_ctor.out
 */
#include "check.h"
#include <dlfcn.h>
#include <pthread.h>
#include <sched.h>
#include <string.h>

extern volatile int slow_started, slow_done, inner_saw_outer;

static void *open_slow(void *arg)
{
    (void)arg;
    return dlopen("libdl_slow.so", RTLD_NOW);
}

static void at_exit(void)
{
    void *h = dlopen("libdl_atexit.so", RTLD_NOW);
    const char *e = h ? "opened" : dlerror();
    (void)!write(1, "atexit: ", 8);
    (void)!write(1, e, strlen(e));
    (void)!write(1, "\n", 1);
}

int main(void)
{
    void *outer = dlopen("libdl_outer.so", RTLD_NOW);
    CHECK(outer != NULL);
    CHECK_INT(inner_saw_outer, 1);
    void **inner = (void **)dlsym(outer, "inner_handle");
    CHECK(inner && *inner);
    CHECK_PTR(*inner, dlopen("libdl_inner.so", RTLD_NOLOAD));

    pthread_t t;
    CHECK_INT(pthread_create(&t, NULL, open_slow, NULL), 0);
    while (!slow_started)
        sched_yield();
    void *h = dlopen("libdl_slow.so", RTLD_NOW);
    CHECK(h != NULL);
    CHECK_INT(slow_done, 1);
    void *other;
    CHECK_INT(pthread_join(t, &other), 0);
    CHECK_PTR(other, h);

    CHECK(dlopen("libdl_exit.so", RTLD_NOW) != NULL);
    CHECK(dlopen("libdl_fini_a.so", RTLD_NOW) != NULL);
    CHECK(dlopen("libdl_fini_b.so", RTLD_NOW) != NULL);
    atexit(at_exit);
    return check_done();
}
