#include "runtime/base.h"

// gcc's stack protector calls __stack_chk_fail_local, not __stack_chk_fail,
// from position-independent code: a hidden function is reached by a plain
// branch, where the exported one would need the GOT pointer that a failed
// check cannot trust.  Every program and shared library therefore carries
// its own copy: this object is in libc.a and, alone, in libc_nonshared.a,
// which vela-cc links after libc.so.  It must itself be built without the
// stack protector.
VELA_EXPORT [[noreturn]] void __stack_chk_fail();

extern "C" __attribute__((visibility("hidden"), noreturn)) void __stack_chk_fail_local()
{
    __stack_chk_fail();
}
