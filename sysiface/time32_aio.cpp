// aio_suspend for programs with 32-bit time: the time-out is widened.
#include "sysiface/time32.h"
#include <aio.h>

using namespace vela;

VELA_EXPORT int aio_suspend(const struct aiocb *const list[], int n, const Timespec32 *timeout)
{
    Widened<Timespec32> t(timeout);
    return __aio_suspend_time64(list, n, t.get());
}
