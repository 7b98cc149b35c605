// Auxiliary-vector keys and the ELF program header, as start-up and the
// loader use them.  The numbers are <elf.h>'s; the record is Elf32_Phdr
// with short field names.
#pragma once

#include "runtime/base.h"
#include <elf.h>

namespace vela __attribute__((visibility("hidden"))) {

enum AuxKey : unsigned {
    kAtNull = AT_NULL, kAtPhdr = AT_PHDR, kAtPhent = AT_PHENT, kAtPhnum = AT_PHNUM,
    kAtPagesz = AT_PAGESZ, kAtBase = AT_BASE, kAtEntry = AT_ENTRY, kAtUid = AT_UID,
    kAtEuid = AT_EUID, kAtGid = AT_GID, kAtEgid = AT_EGID, kAtHwcap = AT_HWCAP,
    kAtSecure = AT_SECURE, kAtRandom = AT_RANDOM, kAtExecfn = AT_EXECFN,
    kAtSysinfo = AT_SYSINFO, kAtSysinfoEhdr = AT_SYSINFO_EHDR,
};
// Start-up keeps the entries with keys below this, the ones it reads.
constexpr unsigned kAuxSlots = 38;

enum PhdrType : unsigned { kPtLoad = PT_LOAD, kPtDynamic = PT_DYNAMIC, kPtPhdr = PT_PHDR, kPtTls = PT_TLS };

struct ProgramHeader {
    uint32_t type, offset, vaddr, paddr, filesz, memsz, flags, align;
};
static_assert(sizeof(ProgramHeader) == sizeof(Elf32_Phdr));
static_assert(offsetof(ProgramHeader, vaddr) == offsetof(Elf32_Phdr, p_vaddr));
static_assert(offsetof(ProgramHeader, align) == offsetof(Elf32_Phdr, p_align));

} // namespace vela
