// The kernel's vDSO: the shared object the kernel maps into every process
// (its address is AT_SYSINFO_EHDR), whose functions answer some calls,
// the clocks above all, without entering the kernel.
#pragma once

#include "runtime/base.h"

extern "C" {
// Calls a vDSO function with two arguments: 0, or the negated error
// number it reported (ppc32/vdso_call.S).
long __vela_vdso_call(const void *fn, long a, long b) __attribute__((visibility("hidden")));
}

namespace vela __attribute__((visibility("hidden"))) {

// The vDSO's clock_gettime for the 64-bit time record (the kernel calls
// its version of the vDSO interface "LINUX_2.6.15" on this target).
inline constexpr char kVdsoClockGettime64[] = "__kernel_clock_gettime64";

// The address of the function `name` that the vDSO image at `image`
// defines, or null.  It reads nothing but the image, which the kernel
// maps whole and never changes.
const void *vdso_symbol(size_t image, const char *name);

} // namespace vela
