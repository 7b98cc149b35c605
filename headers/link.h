/* <link.h>: the dynamic loader's records as debuggers and programs see
 * them: the link map of each loaded module, the debugger record, and the
 * per-module information dl_iterate_phdr passes to its callback. */
#ifndef _LINK_H
#define _LINK_H

#include <features.h>
#include <elf.h>
#include <bits/types.h>

#include <bits/size_t.h>

#define ElfW(type) Elf32_##type

__VELA_BEGIN_DECLS

/* The first fields of the loader's record of each module. */
struct link_map {
    ElfW(Addr) l_addr;       /* load bias */
    char *l_name;            /* path name */
    ElfW(Dyn) *l_ld;         /* dynamic section */
    struct link_map *l_next, *l_prev;
};

/* The debugger record (_dl_debug_addr points to it; so does the program's
 * DT_DEBUG entry). */
struct r_debug {
    int r_version;
    struct link_map *r_map;
    ElfW(Addr) r_brk;        /* address of _dl_debug_state */
    enum { RT_CONSISTENT, RT_ADD, RT_DELETE } r_state;
    ElfW(Addr) r_ldbase;
};

struct dl_phdr_info {
    ElfW(Addr) dlpi_addr;
    const char *dlpi_name;
    const ElfW(Phdr) *dlpi_phdr;
    ElfW(Half) dlpi_phnum;
    __extension__ unsigned long long dlpi_adds;
    __extension__ unsigned long long dlpi_subs;
    size_t dlpi_tls_modid;
    void *dlpi_tls_data;
};

int dl_iterate_phdr(int (*)(struct dl_phdr_info *, size_t, void *), void *);

__VELA_END_DECLS

#endif
