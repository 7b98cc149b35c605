// Reading a clock inside the library: through the vDSO when the kernel
// maps one that has the 64-bit-time clock, which answers without entering
// the kernel; otherwise the 64-bit-time call, and the old one when the
// kernel lacks that.
#include "timekeeping/clock.h"
#include "runtime/kernel/auxv.h"
#include "runtime/kernel/time.h"
#include "runtime/kernel/vdso.h"
#include "runtime/syscall.h"
#include "threading/descriptor.h"
#include <errno.h>

namespace vela {

namespace {

// The vDSO's clock function, looked up at the first reading; every
// thread that races to look it up finds the same answer.
const void *const kUnresolved = (const void *)1;
const void *vdso_clock = kUnresolved;

const void *vdso_clock_function()
{
    const void *f = __atomic_load_n(&vdso_clock, __ATOMIC_RELAXED);
    if (VELA_UNLIKELY(f == kUnresolved)) {
        size_t image = libc.auxv ? aux_lookup(libc.auxv, kAtSysinfoEhdr) : 0;
        f = image ? vdso_symbol(image, kVdsoClockGettime64) : nullptr;
        __atomic_store_n(&vdso_clock, f, __ATOMIC_RELAXED);
    }
    return f;
}

} // namespace

// The vDSO and the kernel fill the 64-bit record, whose big-endian
// nanoseconds are Time64's padding word (0) and nsec.
static_assert(sizeof(KernelTime64) == sizeof(Time64));

int clock_read(int clock, Time64 *ts)
{
    if (const void *f = vdso_clock_function()) {
        long r = __vela_vdso_call(f, clock, (long)ts);
        if (VELA_LIKELY(r != -ENOSYS))
            return (int)r;
    }
    long r = sys(__NR_clock_gettime64, clock, ts);
    if (r == -ENOSYS) {
        KernelTime32 old;
        r = sys(__NR_clock_gettime, clock, &old);
        if (!r)
            *ts = {old.sec, 0, (int)old.nsec};
    }
    return (int)r;
}

} // namespace vela
