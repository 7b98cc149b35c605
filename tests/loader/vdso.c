/* The vDSO as a module.  When the kernel maps one (AT_SYSINFO_EHDR), the
 * loader records it in the module list a debugger reads through
 * _dl_debug_addr: a record with an empty name whose dynamic section and
 * load bias are those of the image's program headers.  When there is none
 * (qemu-user maps none) the program runs all the same and no record points
 * into an image.  The test machine's kernel always maps one, which the
 * machine says with VELA_EXPECT_VDSO.
 *
 * vela-test: dynamic-only
 * vela-test: kernel-env=VELA_EXPECT_VDSO=1
 */
#include "check.h"
#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

extern struct r_debug *_dl_debug_addr;

static unsigned long aux_value(unsigned long key)
{
    unsigned long v[2], found = 0;
    int fd = open("/proc/self/auxv", O_RDONLY);
    while (fd >= 0 && read(fd, v, sizeof v) == sizeof v && v[0])
        if (v[0] == key)
            found = v[1];
    close(fd);
    return found;
}

int main(void)
{
    unsigned long image = aux_value(AT_SYSINFO_EHDR);
    if (getenv("VELA_EXPECT_VDSO"))
        CHECK(image != 0);

    struct r_debug *r = _dl_debug_addr;
    CHECK(r != NULL && r->r_map != NULL);
    if (!r || !r->r_map)
        return check_done();
    int modules = 0;
    for (struct link_map *m = r->r_map; m; m = m->l_next) {
        modules++;
        CHECK(m->l_name != NULL);
        if (m->l_next)
            CHECK(m->l_next->l_prev == m);
    }
    CHECK(r->r_map->l_prev == NULL);
    CHECK(modules >= 2); /* the program and the library */
    if (!image)
        return check_done();

    const Elf32_Ehdr *eh = (const Elf32_Ehdr *)image;
    CHECK(!memcmp(eh->e_ident, ELFMAG, SELFMAG));
    unsigned long dynamic = 0, bias = 0;
    for (int i = 0; i < eh->e_phnum; i++) {
        const Elf32_Phdr *ph = (const Elf32_Phdr *)(image + eh->e_phoff + i * eh->e_phentsize);
        if (ph->p_type == PT_DYNAMIC)
            dynamic = image + ph->p_offset;
        if (ph->p_type == PT_LOAD)
            bias = image + ph->p_offset - ph->p_vaddr;
    }
    CHECK(dynamic != 0);
    int seen = 0;
    for (struct link_map *m = r->r_map; m; m = m->l_next) {
        if ((unsigned long)m->l_ld != dynamic)
            continue;
        seen++;
        CHECK_UINT(m->l_addr, bias);
        CHECK_STR(m->l_name, "");
        CHECK(m != r->r_map); /* the program comes first */
    }
    CHECK_INT(seen, 1);
    return check_done();
}
