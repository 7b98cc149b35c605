// Clock tuning for programs with 32-bit time.  The old struct timex has a
// 32-bit timeval where the public one has a 64-bit timeval (and the
// padding before it); every other field has the same type and order, so
// the parts before and after the time are copied whole.  The record is a
// status report: narrowed by truncation, and only when the call succeeded.
#include "sysiface/time32.h"
#include <stddef.h>
#include <sys/timex.h>

using namespace vela;

namespace {

using Timex32 = KernelTimex32;

constexpr size_t kHead = offsetof(Timex32, time);
constexpr size_t kTail = sizeof(Timex32) - offsetof(Timex32, tick);
static_assert(offsetof(struct timex, tolerance) + sizeof(long) == kHead);
static_assert(offsetof(struct timex, tick) + kTail <= sizeof(struct timex));
static_assert(offsetof(struct timex, __reserved) - offsetof(struct timex, tick) ==
              offsetof(Timex32, reserved) - offsetof(Timex32, tick));

struct timex widen_timex(const Timex32 &o)
{
    struct timex w = {};
    __builtin_memcpy(&w, &o, kHead);
    w.time.tv_sec = o.time.sec;
    w.time.tv_usec = o.time.usec;
    __builtin_memcpy(&w.tick, &o.tick, kTail);
    return w;
}

void narrow_timex(const struct timex &w, Timex32 *o)
{
    __builtin_memcpy(o, &w, kHead);
    o->time = narrow(w.time);
    __builtin_memcpy(&o->tick, &w.tick, kTail);
}

} // namespace

// Both return the clock state (TIME_OK and the others) or -1.
VELA_EXPORT int clock_adjtime(clockid_t clk, Timex32 *tx)
{
    struct timex w = widen_timex(*tx);
    int r = __clock_adjtime64(clk, &w);
    if (r != -1)
        narrow_timex(w, tx);
    return r;
}

VELA_EXPORT int adjtimex(Timex32 *tx)
{
    struct timex w = widen_timex(*tx);
    int r = __adjtimex_time64(&w);
    if (r != -1)
        narrow_timex(w, tx);
    return r;
}

VELA_EXPORT int adjtime(const Timeval32 *delta, Timeval32 *old)
{
    Widened<Timeval32> d(delta);
    struct timeval o;
    if (__adjtime64(d.get(), old ? &o : nullptr))
        return -1;
    if (old)
        *old = narrow(o);
    return 0;
}
