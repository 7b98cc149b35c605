/* The loader's interface from several threads at once: lookups in the
 * global scope, lookups redirected to 64-bit-time names (which search
 * this library alone), dl_iterate_phdr and dladdr, while another thread
 * opens libraries.  A lookup never misses a definition that is there.
 *
 * vela-test: dynamic-only
 * vela-test: build-lib=fixtures/dl_victim.c:libdl_victim.so
 * vela-test: build-lib=fixtures/dl_bottom.c:libdl_bottom.so
 * vela-test: build-lib=fixtures/dl_left.c:libdl_left.so:-ldl_bottom
 * vela-test: build-lib=fixtures/dl_right.c:libdl_right.so:-ldl_bottom
 * vela-test: build-lib=fixtures/dl_top.c:libdl_top.so:-ldl_left -ldl_right
 * vela-test: build-lib=fixtures/dl_tls.c:libdl_tls.so
 * vela-test: ldflags=-Wl,-rpath,@LIBS@ -lpthread
 */
#include "check.h"
#include <dlfcn.h>
#include <link.h>
#include <pthread.h>
#include <stdint.h>
#include <time.h>

#define ROUNDS 3000

static void *victim;
static volatile int stop;

static int count(struct dl_phdr_info *info, size_t size, void *arg)
{
    (void)info, (void)size;
    ++*(int *)arg;
    return 0;
}

static void *looker(void *arg)
{
    int kind = (int)(intptr_t)arg, misses = 0;
    for (int i = 0; i < ROUNDS; i++) {
        if (kind == 0) {
            misses += dlsym(RTLD_DEFAULT, "victim") != victim;
        } else if (kind == 1) {
            misses += dlsym(RTLD_DEFAULT, "time") != (void *)time;
        } else {
            int n = 0;
            dl_iterate_phdr(count, &n);
            Dl_info info;
            misses += n < 3 || !dladdr(victim, &info) || info.dli_saddr != victim;
        }
    }
    return (void *)(intptr_t)misses;
}

static void *opener(void *arg)
{
    (void)arg;
    static const char *const libs[] = {"libdl_top.so", "libdl_tls.so"};
    int failures = 0;
    for (int i = 0; !stop; i++)
        failures += !dlopen(libs[i & 1], i & 2 ? RTLD_NOW | RTLD_GLOBAL : RTLD_LAZY);
    return (void *)(intptr_t)failures;
}

int main(void)
{
    /* Global, and after this library in the search order. */
    void *h = dlopen("libdl_victim.so", RTLD_NOW | RTLD_GLOBAL);
    CHECK(h != NULL);
    victim = dlsym(h, "victim");
    CHECK(victim != NULL);
    pthread_t t[6], o;
    CHECK_INT(pthread_create(&o, NULL, opener, NULL), 0);
    for (int i = 0; i < 6; i++)
        CHECK_INT(pthread_create(&t[i], NULL, looker, (void *)(intptr_t)(i % 3)), 0);
    for (int i = 0; i < 6; i++) {
        void *r;
        pthread_join(t[i], &r);
        CASE_AT(i);
        CHECK_INT((intptr_t)r, 0);
    }
    stop = 1;
    void *r;
    pthread_join(o, &r);
    CASE_AT(-1);
    CHECK_INT((intptr_t)r, 0);
    return check_done();
}
