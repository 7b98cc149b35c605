/* dladdr on functions and data of the program, this library and a library
 * opened at run time, on addresses between symbols and outside every
 * module; dl_iterate_phdr reporting every module with its load bias and
 * headers, the count of successful dlopen calls, and an early stop.
 *
 * vela-test: dynamic-only
 * vela-test: build-lib=fixtures/dl_addr.c:libdl_addr.so
 * vela-test: build-lib=fixtures/dl_victim.c:libdl_victim.so
 * vela-test: ldflags=-rdynamic -Wl,-rpath,@LIBS@
 */
#include "check.h"
#include <dlfcn.h>
#include <link.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

int program_data[8];

struct seen {
    int count;
    const void *want[3];           /* an address in each module of interest */
    int found[3];                   /* the module index where each was found */
    unsigned long long adds;
    unsigned long long subs;
    int stop_at;
};

static int holds(struct dl_phdr_info *info, const void *a)
{
    for (int i = 0; i < info->dlpi_phnum; i++) {
        const ElfW(Phdr) *ph = &info->dlpi_phdr[i];
        uintptr_t start = info->dlpi_addr + ph->p_vaddr;
        if (ph->p_type == PT_LOAD && (uintptr_t)a - start < ph->p_memsz)
            return 1;
    }
    return 0;
}

static int walk(struct dl_phdr_info *info, size_t size, void *arg)
{
    struct seen *s = arg;
    if (size != sizeof *info || size != 40)
        return -1;
    for (int i = 0; i < 3; i++)
        if (holds(info, s->want[i]))
            s->found[i] = s->count;
    s->adds = info->dlpi_adds;
    s->subs = info->dlpi_subs;
    if (info->dlpi_tls_modid || info->dlpi_tls_data)
        return -2;
    return ++s->count == s->stop_at ? 42 : 0;
}

int main(void)
{
    void *lib = dlopen("libdl_addr.so", RTLD_NOW);
    CHECK(lib != NULL);
    CHECK(dlopen("libdl_victim.so", RTLD_LAZY) != NULL);
    CHECK_PTR(dlopen("libdl_addr.so", RTLD_NOW), lib);
    CHECK_PTR(dlopen("libdl_absent.so", RTLD_NOW), NULL);
    CHECK(dlopen(NULL, RTLD_NOW) != NULL);
    struct link_map *lm;
    CHECK_INT(dlinfo(lib, RTLD_DI_LINKMAP, &lm), 0);

    char *func = dlsym(lib, "addr_func");
    int *data = dlsym(lib, "addr_data");
    char *small = dlsym(lib, "addr_small");
    void *libc_malloc = dlsym(dlopen("libc.so", RTLD_NOLOAD), "malloc");
    CHECK(func && data && small && libc_malloc);

    static const struct { int which; int offset; const char *sname; } cases[] = {
        {0, 0, "addr_func"},  {0, 8, "addr_func"},  {1, 0, "addr_data"},
        {1, 12, "addr_data"}, {2, 0, "addr_small"}, {2, 15, "addr_small"},
        {2, 16, NULL},        {2, 200, NULL},        {3, 0, "main"},       {4, 4, "program_data"},
        {5, 0, "malloc"},
    };
    const char *bases[] = {func, (char *)data, small, (char *)main, (char *)program_data,
                           libc_malloc};
    for (size_t i = 0; i < sizeof cases / sizeof *cases; i++) {
        CASE_AT(i);
        Dl_info info;
        memset(&info, 0x55, sizeof info);
        const char *a = bases[cases[i].which] + cases[i].offset;
        CHECK_INT(dladdr(a, &info), 1);
        CHECK_STR(info.dli_sname, cases[i].sname);
        CHECK_PTR(info.dli_saddr, cases[i].sname ? bases[cases[i].which] : NULL);
        if (cases[i].which < 3) {
            CHECK_STR(info.dli_fname, lm->l_name);
            CHECK_PTR(info.dli_fbase, (void *)lm->l_addr);
        }
    }
    CASE_AT(-1);
    Dl_info info;
    int local;
    CHECK_INT(dladdr(&local, &info), 0);
    void *big = malloc(1 << 20);
    CHECK_INT(dladdr(big, &info), 0);
    free(big);

    struct seen s = {0, {(void *)main, libc_malloc, func}, {-1, -1, -1}, 0, 9, -1};
    CHECK_INT(dl_iterate_phdr(walk, &s), 0);
    CHECK(s.count >= 4);
    CHECK_INT(s.found[0], 0);          /* the program first */
    CHECK(s.found[1] > 0);             /* this library */
    CHECK_INT(s.found[2], s.count - 2); /* then the two opened, in order */
    CHECK_UINT(s.adds, 4); /* the libc.so probe counts too */
    CHECK_UINT(s.subs, 0);
    struct seen stop = {0, {0, 0, 0}, {-1, -1, -1}, 0, 0, 2};
    CHECK_INT(dl_iterate_phdr(walk, &stop), 42);
    CHECK_INT(stop.count, 2);
    return check_done();
}
