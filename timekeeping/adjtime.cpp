// Clock tuning: clock_adjtime, adjtimex and adjtime.  The public struct
// timex has one-word fields but a 64-bit timeval; the kernel takes either
// its 64-bit record (clock_adjtime64) or the old one-word record.
#include "runtime/kernel/time.h"
#include "runtime/syscall.h"
#include <errno.h>
#include <sys/time.h>
#include <sys/timex.h>

namespace vela {

namespace {

template <class K> void to_kernel(const struct timex *tx, K *k)
{
    k->modes = tx->modes;
    k->offset = tx->offset;
    k->freq = tx->freq;
    k->maxerror = tx->maxerror;
    k->esterror = tx->esterror;
    k->status = tx->status;
    k->constant = tx->constant;
    k->precision = tx->precision;
    k->tolerance = tx->tolerance;
    k->tick = tx->tick;
    k->ppsfreq = tx->ppsfreq;
    k->jitter = tx->jitter;
    k->shift = tx->shift;
    k->stabil = tx->stabil;
    k->jitcnt = tx->jitcnt;
    k->calcnt = tx->calcnt;
    k->errcnt = tx->errcnt;
    k->stbcnt = tx->stbcnt;
    k->tai = tx->tai;
}

template <class K> void from_kernel(const K *k, struct timex *tx)
{
    tx->modes = k->modes;
    tx->offset = (long)k->offset;
    tx->freq = (long)k->freq;
    tx->maxerror = (long)k->maxerror;
    tx->esterror = (long)k->esterror;
    tx->status = k->status;
    tx->constant = (long)k->constant;
    tx->precision = (long)k->precision;
    tx->tolerance = (long)k->tolerance;
    tx->tick = (long)k->tick;
    tx->ppsfreq = (long)k->ppsfreq;
    tx->jitter = (long)k->jitter;
    tx->shift = k->shift;
    tx->stabil = (long)k->stabil;
    tx->jitcnt = (long)k->jitcnt;
    tx->calcnt = (long)k->calcnt;
    tx->errcnt = (long)k->errcnt;
    tx->stbcnt = (long)k->stbcnt;
    tx->tai = k->tai;
}

// The clock state (TIME_OK and the others) or a negative error number.
long adjust(clockid_t clk, struct timex *tx)
{
    KernelTimex64 k = {};
    to_kernel(tx, &k);
    k.time_sec = tx->time.tv_sec;
    k.time_usec = tx->time.tv_usec;
    long r = sys(__NR_clock_adjtime64, clk, &k);
    if (r != -ENOSYS) {
        if (!is_error(r)) {
            from_kernel(&k, tx);
            tx->time.tv_sec = k.time_sec;
            tx->time.tv_usec = (suseconds_t)k.time_usec;
        }
        return r;
    }
    if ((tx->modes & ADJ_SETOFFSET) && !fits_time32(tx->time.tv_sec))
        return -EOVERFLOW;
    KernelTimex32 o = {};
    to_kernel(tx, &o);
    o.time = {(long)tx->time.tv_sec, (long)tx->time.tv_usec};
    r = sys(__NR_clock_adjtime, clk, &o);
    if (!is_error(r)) {
        from_kernel(&o, tx);
        tx->time.tv_sec = o.time.sec;
        tx->time.tv_usec = o.time.usec;
    }
    return r;
}

} // namespace

} // namespace vela

using namespace vela;

VELA_EXPORT int __clock_adjtime64(clockid_t clk, struct timex *tx) { return (int)finish_syscall(adjust(clk, tx)); }

VELA_EXPORT int __adjtimex_time64(struct timex *tx) { return (int)finish_syscall(adjust(CLOCK_REALTIME, tx)); }

// Slews the clock by `delta` (when given) and reports the adjustment still
// outstanding before it (when asked), through the kernel's one-shot offset
// in microseconds, which one word must hold.
VELA_EXPORT int __adjtime64(const struct timeval *delta, struct timeval *old)
{
    struct timex tx = {};
    if (delta) {
        long long us;
        if (__builtin_mul_overflow(delta->tv_sec, (long long)kMicrosPerSecond, &us) ||
            __builtin_add_overflow(us, (long long)delta->tv_usec, &us) || us > kTime32Max ||
            us < -kTime32Max - 1)
            return (int)finish_syscall(-EINVAL);
        tx.modes = ADJ_OFFSET_SINGLESHOT;
        tx.offset = (long)us;
    } else {
        tx.modes = ADJ_OFFSET_SS_READ;
    }
    long r = adjust(CLOCK_REALTIME, &tx);
    if (is_error(r))
        return (int)finish_syscall(r);
    if (old) {
        old->tv_sec = tx.offset / kMicrosPerSecond;
        old->tv_usec = tx.offset % kMicrosPerSecond;
        if (old->tv_usec < 0) {
            old->tv_sec--;
            old->tv_usec += kMicrosPerSecond;
        }
    }
    return 0;
}
