/* A static program has no loader: dlopen of a file fails with a message
 * naming it, dlsym finds nothing, dlclose knows only the program's handle,
 * and dl_iterate_phdr reports the program itself with the headers that
 * hold its code and its TLS block.
 *
 * vela-test: static-only
 */
#include "check.h"
#include <dlfcn.h>
#include <link.h>
#include <stdint.h>
#include <string.h>

static _Thread_local int tls_word = 9;

int main(void);

struct seen { int calls; int holds_main; size_t modid; void *tls; };

static int walk(struct dl_phdr_info *info, size_t size, void *arg)
{
    struct seen *s = arg;
    s->calls++;
    if (size != 40)
        return -1;
    for (int i = 0; i < info->dlpi_phnum; i++) {
        const ElfW(Phdr) *ph = &info->dlpi_phdr[i];
        if (ph->p_type == PT_LOAD &&
            (uintptr_t)main - (info->dlpi_addr + ph->p_vaddr) < ph->p_memsz)
            s->holds_main = 1;
    }
    s->modid = info->dlpi_tls_modid;
    s->tls = info->dlpi_tls_data;
    return 0;
}

int main(void)
{
    CHECK_PTR(dlopen("libm.so", RTLD_NOW), NULL);
    const char *e = dlerror();
    CHECK(e && strstr(e, "libm.so") && strstr(e, "statically linked"));
    CHECK_PTR(dlerror(), NULL);

    void *self = dlopen(NULL, RTLD_NOW);
    CHECK(self != NULL);
    CHECK_PTR(dlsym(self, "main"), NULL);
    CHECK_STR(dlerror(), "Symbol not found: main");
    CHECK_INT(dlclose(self), 0);
    CHECK_INT(dlclose((void *)&tls_word), 1);
    CHECK(strstr(dlerror(), "Invalid library handle") != NULL);
    Dl_info info;
    CHECK_INT(dladdr((void *)main, &info), 0);

    struct seen s = {0, 0, 0, 0};
    CHECK_INT(dl_iterate_phdr(walk, &s), 0);
    CHECK_INT(s.calls, 1);
    CHECK_INT(s.holds_main, 1);
    CHECK_UINT(s.modid, 1);
    CHECK(s.tls && (char *)&tls_word >= (char *)s.tls && (char *)&tls_word < (char *)s.tls + 64);
    return check_done();
}
