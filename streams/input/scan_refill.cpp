// The refill path of the scanners' look-ahead.
#include "streams/input/scan.h"

namespace vela {

// Called when the buffered bytes up to shend are used up: either the limit
// is reached, or one more byte comes through the stream's refill.  On the
// end the consumed count is kept and shlim becomes -1, which stops every
// later scan_unget (the EOF was never taken from the buffer, so there is
// nothing to push back).  A refilled byte is also stored just before the
// read position when that lies at the buffer's start, so that one unget
// after a refill finds it in the unget reserve.
int scan_refill(File *f)
{
    long long cnt = f->shcnt + (f->rpos - f->buf);
    int c;
    if ((f->shlim && cnt >= f->shlim) || (c = uflow(f)) < 0) {
        f->shcnt = (f->buf - f->rpos) + cnt;
        f->shend = f->rpos;
        f->shlim = -1;
        return EOF;
    }
    cnt++;
    uintptr_t avail = (uintptr_t)f->rend - (uintptr_t)f->rpos;
    if (f->shlim && avail > (unsigned long long)(f->shlim - cnt))
        f->shend = f->rpos + (f->shlim - cnt);
    else
        f->shend = f->rend;
    f->shcnt = (f->buf - f->rpos) + cnt;
    if (f->rpos <= f->buf)
        f->rpos[-1] = (unsigned char)c;
    return c;
}

} // namespace vela
