// Relocation: the REL, RELA and RELR tables of each module, every PowerPC
// type the loader supports, unresolved symbols (left at 0 when weak,
// deferred for lazy dlopen, else reported), and RELRO protection.

#include "loader/dso.h"
#include "ppc32/reloc.h"
#include "loader/relr.h"
#include "runtime/kernel/memory.h"
#include "runtime/syscall.h"
#include "alloc/private.h"
#include <errno.h>

namespace vela {
namespace {

// Start-up relocation asks the same global questions many times (every
// library refers to __cxa_finalize and to the weak names of its start
// files, which nothing defines).  While the search list cannot change (from
// the start of stage 3's relocation to run-time mode), the answers are kept
// in a small table indexed by the name's hash.
struct CachedLookup {
    const char *name;
    uint32_t hash;
    bool need_definition;
    SymbolHit hit;
};
constexpr unsigned kLookupCacheSize = 32;
CachedLookup lookup_cache[kLookupCacheSize];

SymbolHit global_lookup(const char *name, bool need_definition)
{
    uint32_t h = gnu_hash(name);
    // Only stage 3's answers are kept: stage 2 searches this library alone.
    if (ld.runtime || ld.head == &ldso)
        return find_symbol_hashed(ld.head, nullptr, name, h, need_definition);
    CachedLookup &c = lookup_cache[h % kLookupCacheSize];
    if (c.name && c.hash == h && c.need_definition == need_definition && str_eq(c.name, name))
        return c.hit;
    SymbolHit r = find_symbol_hashed(ld.head, nullptr, name, h, need_definition);
    if (!r.sym)
        r = lfs64_fallback(name);
    c = {name, h, need_definition, r};
    return r;
}

// Whether n bytes at module address a of `p` may be read: inside its
// segments, or for a module the kernel mapped inside its mapping.
bool readable(const Dso *p, size_t a, size_t n)
{
    if (p->segment_count)
        return segment_extent(p, a, false) >= n;
    return within(a + (size_t)p->base - (size_t)p->map, n, 0, p->map_len);
}

void process_relocs(Dso *dso, const size_t *rel, size_t size, size_t stride)
{
    unsigned char *base = dso->base;
    bool own = dso == &ldso;
    // The program and this library are what the kernel was asked to run; a
    // library's table is checked, so that a corrupt one cannot write
    // outside the library's writable segments or read past its symbol
    // table.
    bool checked = dso->segment_count != 0;
    // Consecutive relocations often name the same symbol (every GOT and
    // data word that holds one address): one lookup serves them all.
    size_t last_index = 0;
    unsigned last_class = 0;
    SymbolHit last = {nullptr, nullptr};
    for (; size >= stride * 4; rel += stride, size -= stride * 4) {
        unsigned type = rel[1] & 0xff;
        size_t sym_index = rel[1] >> 8;
        if (type == kRelNone || (own && type == kRelRelative))
            continue;
        auto *target = (size_t *)(base + rel[0]);
        if (checked && (!may_write_word(dso, rel[0]) ||
                        (sym_index && (sym_index >= dso->symbol_count ||
                                       dso->symtab[sym_index].st_name >= dso->dyn[DT_STRSZ])))) {
            report("Error relocating %s: corrupt relocation table", dso->name);
            continue;
        }
        if (type == kRelRelative && stride == 3) {  // the common case, without a symbol
            *target = (size_t)base + rel[2];
            continue;
        }
        size_t addend;
        if (stride == 3)
            addend = rel[2];
        else if (type == kRelGlobDat || type == kRelJmpSlot || type == kRelCopy)
            addend = 0;
        else
            mem_copy(&addend, target, sizeof addend);  // R_PPC_UADDR32 may be unaligned

        const Elf32_Sym *sym = nullptr;
        const char *name = "";
        SymbolHit def = {nullptr, dso};
        if (sym_index) {
            sym = dso->symtab + sym_index;
            name = dso->strtab + sym->st_name;
            unsigned lookup_class = type == kRelCopy ? 2 : type == kRelJmpSlot ? 1 : 3;
            if (ELF32_ST_BIND(sym->st_info) == STB_LOCAL) {
                def = {sym, dso};
            } else if (sym_index == last_index && lookup_class == last_class) {
                def = last;
            } else {
                if (own && type != kRelCopy && sym->st_shndx != SHN_UNDEF &&
                    !(dso->versym && dso->versym[sym_index] & 0x8000) &&
                    is_definition(sym, type == kRelJmpSlot)) {
                    // A name this library defines: a lookup that reaches
                    // this library finds this very entry, so only the
                    // modules ahead of it in the search list are asked
                    // (none in stage 2).
                    def = ld.head == &ldso
                              ? SymbolHit{nullptr, nullptr}
                              : find_symbol_before(ld.head, &ldso, name, type == kRelJmpSlot);
                    if (!def.sym)
                        def = {sym, dso};
                } else if (type == kRelCopy) {
                    def = find_symbol(app.search_next, name, false);
                    if (!def.sym)
                        def = lfs64_fallback(name);
                } else {
                    def = global_lookup(name, type == kRelJmpSlot);
                }
                last_index = sym_index;
                last_class = lookup_class;
                last = def;
            }
            if (!def.sym) {
                bool weak_ref = sym->st_shndx == SHN_UNDEF && ELF32_ST_BIND(sym->st_info) == STB_WEAK;
                // A weak reference resolves to 0, except where there is
                // nothing to take the value from: a copy or a TLS module.
                if (weak_ref && type != kRelCopy && type != kRelDtpmod32 && type != kRelTprel32 &&
                    type != kRelDtprel32) {
                    def.dso = nullptr;
                } else if (dso->deferred &&
                           (type == kRelGlobDat || type == kRelJmpSlot || type == kRelAddr32)) {
                    // Position-independent code of this processor reaches
                    // data through R_PPC_ADDR32 words of .got2 rather than
                    // GOT entries: they wait like the GOT and PLT slots.
                    size_t *slot = dso->deferred + 3 * dso->deferred_count++;
                    slot[0] = rel[0];
                    slot[1] = rel[1];
                    slot[2] = addend;
                    continue;
                } else {
                    report("Error relocating %s: %s: symbol not found", dso->name, name);
                    continue;
                }
            }
        }
        size_t value = def.sym ? def.sym->st_value : 0;
        size_t S = def.dso && def.sym ? (size_t)def.dso->base + value : 0;
        if (!sym_index)
            S = (size_t)base;  // the module itself, value 0

        // The symbolic types almost every relocation has, ahead of the rest.
        if (type == kRelAddr32 || type == kRelGlobDat || type == kRelJmpSlot) {
            *target = S + addend;
            continue;
        }
        switch (type) {
        case kRelRelative:
            *target = (size_t)base + addend;
            break;
        case kRelUaddr32: {
            size_t v = S + addend;
            mem_copy(target, &v, sizeof v);
            break;
        }
        case kRelCopy:
            // A copy takes its size from its symbol; a library's stays
            // inside its writable memory and inside the module it copies
            // from.
            if (!sym || (checked && (!may_write(dso, rel[0], sym->st_size) ||
                                     !readable(def.dso, value, sym->st_size)))) {
                report("Error relocating %s: corrupt relocation table", dso->name);
                continue;
            }
            mem_copy(target, (const void *)S, sym->st_size);
            break;
        case kRelDtpmod32:
        case kRelDtprel32:
        case kRelTprel32:
            // A TLS relocation names a block by its module: one without a
            // TLS segment has none (its id 0 would index the DTV's length
            // word, its offset lie in another module's block).
            if (!def.dso->tls_id) {
                report("Error relocating %s: %s: no TLS segment in %s", dso->name, name,
                       def.dso->name);
                continue;
            }
            if (type == kRelDtpmod32) {
                *target = def.dso->tls_id;
                break;
            }
            if (type == kRelDtprel32) {
                *target = value + addend - kDtprelBias;
                break;
            }
            if (def.dso->tls_id > ld.static_tls_count) {
                report("Error relocating %s: %s: initial-exec TLS resolves to dynamic definition in %s",
                       dso->name, name, def.dso->name);
                continue;
            }
            *target = value + addend + def.dso->tls.offset - kTprelBias;
            break;
        default:
            report("Error relocating %s: unsupported relocation type %d", dso->name, (int)type);
            break;
        }
    }
}

} // namespace

void process_relr(unsigned char *base, const size_t *relr, size_t size)
{
    apply_relr(base, relr, size, AnyWord());
}

namespace {

void relocate_relr(Dso *p)
{
    auto *relr = (const size_t *)(p->base + p->dyn[DT_RELR]);
    if (!p->segment_count) {
        process_relr(p->base, relr, p->dyn[DT_RELRSZ]);
        return;
    }
    if (!apply_relr(p->base, relr, p->dyn[DT_RELRSZ],
                    [p](size_t at, size_t) { return may_write_word(p, at); }))
        report("Error relocating %s: corrupt relocation table", p->name);
}

} // namespace

void relocate_all(Dso *m)
{
    for (Dso *p = m; p; p = p->next) {
        if (p->relocated)
            continue;
        const size_t *dyn = p->dyn;
        if (dyn[DT_JMPREL])
            process_relocs(p, (const size_t *)(p->base + dyn[DT_JMPREL]), dyn[DT_PLTRELSZ],
                           dyn[DT_PLTREL] == DT_RELA ? 3 : 2);
        // The link editor may make DT_RELA (or DT_REL) cover the PLT
        // relocations too; they are applied once, with the JMPREL table.
        static constexpr unsigned kTables[] = {DT_REL, DT_RELA};
        for (unsigned tag : kTables) {
            size_t start = dyn[tag], size = dyn[tag + 1], stride = tag == DT_RELA ? 3 : 2;
            if (!start)
                continue;
            // This library's leading relative relocations (DT_RELACOUNT of
            // them) were applied by stage 1 and are skipped unread.
            size_t count = tag == DT_RELA ? p->relacount : p->relcount;
            if (p == &ldso && count * stride * 4 <= size) {
                start += count * stride * 4;
                size -= count * stride * 4;
            }
            size_t plt = dyn[DT_JMPREL], plt_end = plt + dyn[DT_PLTRELSZ];
            if (plt && dyn[DT_PLTRELSZ] && plt >= start && plt_end <= start + size) {
                process_relocs(p, (const size_t *)(p->base + start), plt - start, stride);
                process_relocs(p, (const size_t *)(p->base + plt_end), start + size - plt_end, stride);
            } else {
                process_relocs(p, (const size_t *)(p->base + start), size, stride);
            }
        }
        if (p != &ldso && dyn[DT_RELR])
            relocate_relr(p);
        if (p->relro_start != p->relro_end && !(ld.head == &ldso && !ldso.next)) {
            long r = sys(__NR_mprotect, p->base + p->relro_start, p->relro_end - p->relro_start,
                         PROT_READ);
            if (is_error(r) && r != -ENOSYS) {
                errno = (int)-r;
                report("Error relocating %s: RELRO protection failed: %m", p->name);
            }
        }
        p->relocated = 1;
    }
}

// Gives a module loaded with RTLD_LAZY room to keep the GLOB_DAT and
// JMP_SLOT relocations that no loaded module can satisfy yet, unless the
// module asks to be bound at once.
int prepare_deferral(Dso *p)
{
    const size_t *dyn = p->dyn;
    size_t flags1 = 0, bind_now;
    find_dyn(p->dynamic, DT_FLAGS_1, &flags1);
    if (find_dyn(p->dynamic, DT_BIND_NOW, &bind_now) || (dyn[DT_FLAGS] & DF_BIND_NOW) ||
        (flags1 & DF_1_NOW))
        return 0;
    size_t n = dyn[DT_RELSZ] / 2 + dyn[DT_RELASZ] / 3 + dyn[DT_PLTRELSZ] / 2 + 1;
    p->deferred = (size_t *)private_calloc(n, 12);
    if (!p->deferred) {
        report("Error preparing lazy relocation for %s: %m", p->name);
        return -1;
    }
    p->deferred_next = ld.deferred_head;
    ld.deferred_head = p;
    return 0;
}

// Makes a module's RELRO range writable again (writable true) or
// read-only: deferred GOT slots lie in it, and are written after the
// module's relocation protected it.
void protect_relro(Dso *p, bool writable)
{
    if (p->relro_start != p->relro_end)
        sys(__NR_mprotect, p->base + p->relro_start, p->relro_end - p->relro_start,
            writable ? PROT_READ | PROT_WRITE : PROT_READ);
}

void retry_deferred()
{
    Dso *list = ld.deferred_head;
    ld.deferred_head = nullptr;
    while (list) {
        Dso *p = list;
        list = p->deferred_next;
        size_t n = p->deferred_count;
        p->deferred_count = 0;
        if (n) {
            protect_relro(p, true);
            process_relocs(p, p->deferred, n * 12, 3);
            protect_relro(p, false);
        }
        if (!p->deferred_count) {
            private_free(p->deferred);
            p->deferred = nullptr;
        } else {
            p->deferred_next = ld.deferred_head;
            ld.deferred_head = p;
        }
    }
}

} // namespace vela
