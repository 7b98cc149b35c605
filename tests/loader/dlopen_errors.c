/* dlopen's failures: a missing file, a file that is not ELF, a library for
 * another machine or of the other class, truncated copies of a library at
 * every length, a missing dependency, a symbol missing in RTLD_NOW mode,
 * initial-exec TLS resolving to a library loaded with it (whose TLS
 * module is withdrawn again: the next TLS library gets its id).
 * Each one is reported once through dlerror with the file's name, and
 * leaves no module behind: the module list, the generation count and an
 * RTLD_NOLOAD probe are as before.  dlerror's message is per thread.
 *
 * vela-test: dynamic-only
 * vela-test: build-lib=fixtures/dl_victim.c:libdl_victim.so
 * vela-test: build-lib=fixtures/dl_gone.c:libdl_gone_file.so:-Wl,-soname,libdl_gone.so
 * vela-test: build-lib=fixtures/dl_needs_gone.c:libdl_needs_gone.so:-ldl_gone_file
 * vela-test: build-lib=fixtures/dl_uses_local.c:libdl_uses_local.so
 * vela-test: build-lib=fixtures/dl_tls.c:libdl_tls.so
 * vela-test: build-lib=fixtures/dl_ie.c:libdl_ie.so:-ftls-model=initial-exec -ldl_tls
 * vela-test: ldflags=-Wl,-rpath,@LIBS@ -lpthread
 * vela-test: args=@LIBS@
 */
#include "check.h"
#include <dlfcn.h>
#include <fcntl.h>
#include <link.h>
#include <pthread.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

static char dir[400], tmp[64];
static unsigned char image[200000];
static size_t image_size;

static int count_cb(struct dl_phdr_info *info, size_t size, void *arg)
{
    (void)size;
    struct { int n; unsigned long long adds; } *c = arg;
    c->n++;
    c->adds = info->dlpi_adds;
    return 0;
}

static void state(int *n, unsigned long long *adds)
{
    struct { int n; unsigned long long adds; } c = {0, 0};
    dl_iterate_phdr(count_cb, &c);
    *n = c.n;
    *adds = c.adds;
}

/* Replaces *arg (a link map) by its module's TLS id. */
static int tls_id_of(struct dl_phdr_info *info, size_t size, void *arg)
{
    (void)size;
    struct link_map **lm = arg;
    if (info->dlpi_addr != (*lm)->l_addr)
        return 0;
    *lm = (struct link_map *)info->dlpi_tls_modid;
    return 1;
}

static const char *write_copy(const char *name, const void *data, size_t n)
{
    static char path[128];
    snprintf(path, sizeof path, "%s/%s", tmp, name);
    int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    CHECK(fd >= 0);
    CHECK_INT(write(fd, data, n), (long long)n);
    close(fd);
    return path;
}

/* dlopen of path fails, with one message that holds the file's name and
 * `what`, and nothing stays loaded. */
static void refused(const char *path, const char *named, const char *what)
{
    int n0, n1;
    unsigned long long a0, a1;
    state(&n0, &a0);
    CHECK_PTR(dlopen(path, RTLD_NOW), NULL);
    const char *e = dlerror();
    CHECK(e && strstr(e, named) && strstr(e, what));
    if (e && (!strstr(e, named) || !strstr(e, what)))
        fprintf(stderr, "message: %s\n", e);
    CHECK_PTR(dlerror(), NULL);
    state(&n1, &a1);
    CHECK_INT(n1, n0);
    CHECK_UINT(a1, a0);
    CHECK_PTR(dlopen(path, RTLD_NOW | RTLD_NOLOAD), NULL);
    dlerror();
}

static void *other_thread(void *arg)
{
    (void)arg;
    if (dlerror() != NULL)
        return "saw the main thread's message";
    dlsym(RTLD_DEFAULT, "thread_missing");
    const char *e = dlerror();
    return e && !strcmp(e, "Symbol not found: thread_missing") ? NULL : "own message wrong";
}

int main(int argc, char **argv)
{
    if (argc < 2)
        return 2;
    snprintf(dir, sizeof dir, "%s", argv[1]);
    snprintf(tmp, sizeof tmp, "/tmp/dlopen_errors.XXXXXX");
    CHECK(mkdtemp(tmp) != NULL);
    char lib[512];
    snprintf(lib, sizeof lib, "%s/libdl_victim.so", dir);
    int fd = open(lib, O_RDONLY);
    CHECK(fd >= 0);
    image_size = (size_t)read(fd, image, sizeof image);
    close(fd);
    CHECK(image_size > 1000 && image_size < sizeof image);

    char missing[512];
    snprintf(missing, sizeof missing, "%s/libdl_absent.so", dir);
    refused(missing, missing, ": No such file or directory");
    refused("libdl_absent.so", "libdl_absent.so", ": No such file or directory");

    static const char text[] = "this is not a library, only text long enough to be read as one\n";
    const char *p = write_copy("text.so", text, sizeof text);
    refused(p, p, ": Exec format error");

    static const struct { const char *name; size_t offset; unsigned char value; } edits[] = {
        {"sparc.so", 18 + 1, 2},  /* e_machine EM_SPARC */
        {"class64.so", 4, 2},     /* ELFCLASS64 */
        {"little.so", 5, 1},      /* ELFDATA2LSB */
        {"core.so", 16 + 1, 4},   /* e_type ET_CORE */
    };
    for (size_t i = 0; i < sizeof edits / sizeof *edits; i++) {
        CASE_AT(i);
        static unsigned char copy[sizeof image];
        memcpy(copy, image, image_size);
        copy[edits[i].offset] = edits[i].value;
        p = write_copy(edits[i].name, copy, image_size);
        refused(p, p, ": Exec format error");
    }
    CASE_AT(-1);

    /* Every length short of the loaded segments' end is refused whole. */
    int refusals = 0;
    for (size_t len = 0; len < image_size; len += len < 4096 ? 97 : 1531) {
        char name[32];
        snprintf(name, sizeof name, "cut%zu.so", len);
        p = write_copy(name, image, len);
        int n0, n1;
        unsigned long long a0, a1;
        state(&n0, &a0);
        void *h = dlopen(p, RTLD_NOW);
        state(&n1, &a1);
        if (!h) {
            refusals++;
            const char *e = dlerror();
            CASE_AT(len);
            CHECK(e && strstr(e, p));
            CHECK_INT(n1, n0);
            CHECK_UINT(a1, a0);
        }
        unlink(p);
    }
    CASE_AT(-1);
    CHECK(refusals > 20);

    char needs[512];
    snprintf(needs, sizeof needs, "%s/libdl_needs_gone.so", dir);
    refused(needs, "libdl_gone.so", "No such file or directory (needed by ");
    char uses[512];
    snprintf(uses, sizeof uses, "%s/libdl_uses_local.so", dir);
    refused(uses, uses, ": local_sym: symbol not found");

    char ie[512], tls[512];
    snprintf(ie, sizeof ie, "%s/libdl_ie.so", dir);
    snprintf(tls, sizeof tls, "%s/libdl_tls.so", dir);
    refused(ie, ie, ": tls_value: initial-exec TLS resolves to dynamic definition in ");
    CHECK_PTR(dlopen(tls, RTLD_NOLOAD), NULL);
    void *tlslib = dlopen(tls, RTLD_NOW);
    CHECK(tlslib != NULL);
    int *(*value_addr)(void) = tlslib ? (int *(*)(void))dlsym(tlslib, "tls_value_addr") : NULL;
    CHECK(value_addr && *value_addr() == 7);
    struct link_map *lm = tlslib;
    size_t id = 0;
    CHECK_INT(dl_iterate_phdr(tls_id_of, &lm), 1);
    id = (size_t)lm;
    CHECK_UINT(id, 1); /* the program has no TLS: the first and only TLS module */

    /* The library itself still loads. */
    void *h = dlopen(lib, RTLD_NOW);
    CHECK(h != NULL);
    int (*victim)(void) = (int (*)(void))dlsym(h, "victim");
    CHECK(victim && victim() == 3);

    /* Each thread has its own message. */
    dlsym(RTLD_DEFAULT, "main_missing");
    pthread_t t;
    void *r;
    CHECK_INT(pthread_create(&t, NULL, other_thread, NULL), 0);
    pthread_join(t, &r);
    CHECK_STR((const char *)r, NULL);
    CHECK_STR(dlerror(), "Symbol not found: main_missing");

    static const char *const names[] = {"text.so", "sparc.so", "class64.so", "little.so", "core.so"};
    for (size_t i = 0; i < sizeof names / sizeof *names; i++) {
        char f[128];
        snprintf(f, sizeof f, "%s/%s", tmp, names[i]);
        unlink(f);
    }
    rmdir(tmp);
    return check_done();
}
