// The PowerPC relocation types the loader applies, with the thread-pointer
// and DTV biases of the PowerPC TLS ABI that two of them use.
#pragma once

namespace vela __attribute__((visibility("hidden"))) {

enum PpcReloc : unsigned {
    kRelNone = 0,
    kRelAddr32 = 1,
    kRelCopy = 19,
    kRelGlobDat = 20,
    kRelJmpSlot = 21,
    kRelRelative = 22,
    kRelUaddr32 = 24,
    kRelDtpmod32 = 68,
    kRelTprel32 = 73,
    kRelDtprel32 = 78,
};

// R_PPC_TPREL32 values are offsets from r2, which points 0x7000 bytes past
// the end of the thread descriptor; R_PPC_DTPREL32 values are offsets from
// a DTV entry, which holds the block address plus 0x8000.
constexpr unsigned long kTprelBias = 0x7000;
constexpr unsigned long kDtprelBias = 0x8000;

} // namespace vela
