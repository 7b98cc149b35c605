/* TLS of libraries opened while 8 threads run: each thread finds its own
 * copy of the first library's variables with their initial values and
 * alignment, through the library's general-dynamic code, dlsym and
 * dl_iterate_phdr alike, and keeps what it wrote there when a second TLS
 * library grows every DTV again; threads created afterwards get fresh
 * copies of both.
 *
 * vela-test: dynamic-only
 * vela-test: build-lib=fixtures/dl_tls.c:libdl_tls.so
 * vela-test: build-lib=fixtures/dl_tls2.c:libdl_tls2.so
 * vela-test: ldflags=-Wl,-rpath,@LIBS@ -lpthread
 */
#include "check.h"
#include <dlfcn.h>
#include <link.h>
#include <pthread.h>
#include <stdint.h>

#define THREADS 8

static pthread_barrier_t opened, written, opened2;
static void *lib, *lib2;
static int *(*value_addr)(void);
static char *(*zeroed_addr)(void);
static long long *(*aligned_addr)(void);
static int *(*value2_addr)(void);
static int *seen[THREADS + 1];
static int faults[THREADS + 1];

struct find { size_t id; void *data; };

static int find_tls(struct dl_phdr_info *info, size_t size, void *arg)
{
    struct find *f = arg;
    (void)size;
    if (info->dlpi_tls_modid != f->id)
        return 0;
    f->data = info->dlpi_tls_data;
    return 1;
}

/* The checks one thread makes of its fresh copy of the first library;
 * a bit per failed check. */
static int check_fresh(void)
{
    int bad = 0;
    int *v = value_addr();
    if (*v != 7)
        bad |= 1;
    char *z = zeroed_addr();
    for (int i = 0; i < 1000; i++)
        if (z[i])
            bad |= 2;
    long long *a = aligned_addr();
    if (*a != 3 || (uintptr_t)a % 32)
        bad |= 4;
    if (dlsym(lib, "tls_value") != v || dlsym(RTLD_DEFAULT, "tls_value") != NULL)
        bad |= 8;
    struct find f = {0, 0};
    /* The library's TLS id is the one whose block holds v. */
    for (f.id = 1; f.id < 16; f.id++) {
        f.data = 0;
        if (dl_iterate_phdr(find_tls, &f) && (char *)v >= (char *)f.data &&
            (char *)v < (char *)f.data + 1100)
            break;
    }
    if (f.id == 16)
        bad |= 16;
    return bad;
}

static void *worker(void *arg)
{
    int i = (int)(intptr_t)arg;
    pthread_barrier_wait(&opened);
    faults[i] = check_fresh();
    int *v = value_addr();
    *v = 100 + i;
    seen[i] = v;
    pthread_barrier_wait(&written);
    pthread_barrier_wait(&opened2);
    if (*value2_addr() != 11 || *v != 100 + i || value_addr() != v)
        faults[i] |= 32;
    return NULL;
}

static void *late(void *arg)
{
    (void)arg;
    int bad = check_fresh();
    if (*value2_addr() != 11)
        bad |= 32;
    return (void *)(intptr_t)bad;
}

int main(void)
{
    pthread_t t[THREADS];
    pthread_barrier_init(&opened, NULL, THREADS + 1);
    pthread_barrier_init(&written, NULL, THREADS + 1);
    pthread_barrier_init(&opened2, NULL, THREADS + 1);
    for (int i = 0; i < THREADS; i++)
        CHECK_INT(pthread_create(&t[i], NULL, worker, (void *)(intptr_t)i), 0);

    lib = dlopen("libdl_tls.so", RTLD_NOW);
    CHECK(lib != NULL);
    if (!lib)
        return check_done();
    value_addr = (int *(*)(void))dlsym(lib, "tls_value_addr");
    zeroed_addr = (char *(*)(void))dlsym(lib, "tls_zeroed_addr");
    aligned_addr = (long long *(*)(void))dlsym(lib, "tls_aligned_addr");
    pthread_barrier_wait(&opened);
    CHECK_INT(check_fresh(), 0);
    seen[THREADS] = value_addr();
    *seen[THREADS] = 1;
    pthread_barrier_wait(&written);

    lib2 = dlopen("libdl_tls2.so", RTLD_NOW);
    CHECK(lib2 != NULL);
    value2_addr = (int *(*)(void))dlsym(lib2, "tls2_value_addr");
    pthread_barrier_wait(&opened2);
    for (int i = 0; i < THREADS; i++)
        pthread_join(t[i], NULL);
    for (int i = 0; i < THREADS; i++) {
        CASE_AT(i);
        CHECK_INT(faults[i], 0);
        for (int j = 0; j < i; j++)
            CHECK(seen[i] != seen[j]);
        CHECK(seen[i] != seen[THREADS]);
    }
    CASE_AT(-1);
    CHECK_INT(*seen[THREADS], 1);
    CHECK_INT(*value2_addr(), 11);

    for (int i = 0; i < 2; i++) {
        void *r;
        CHECK_INT(pthread_create(&t[i], NULL, late, NULL), 0);
        pthread_join(t[i], &r);
        CHECK_INT((intptr_t)r, 0);
    }
    return check_done();
}
