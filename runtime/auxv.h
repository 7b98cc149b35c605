// Auxiliary-vector keys and the few ELF program-header facts start-up needs.
#pragma once

namespace vela __attribute__((visibility("hidden"))) {

enum AuxKey : unsigned {
    kAtNull = 0, kAtPhdr = 3, kAtPhent = 4, kAtPhnum = 5, kAtPagesz = 6, kAtBase = 7,
    kAtEntry = 9, kAtUid = 11, kAtEuid = 12, kAtGid = 13, kAtEgid = 14, kAtHwcap = 16,
    kAtSecure = 23, kAtRandom = 25, kAtExecfn = 31, kAtSysinfo = 32, kAtSysinfoEhdr = 33,
};
constexpr unsigned kAuxSlots = 38;

enum PhdrType : unsigned { kPtLoad = 1, kPtDynamic = 2, kPtPhdr = 6, kPtTls = 7 };

struct ProgramHeader {
    uint32_t type, offset, vaddr, paddr, filesz, memsz, flags, align;
};

} // namespace vela
