// A request's status: its error word (EINPROGRESS while pending) and its
// result word, valid once the error word is final.
#include "sysiface/aio/aio.h"

using namespace vela;

VELA_EXPORT int aio_error(const struct aiocb *cb)
{
    a_barrier();
    return *error_word(cb) & ~(int)kWaitedBit;
}

VELA_EXPORT ssize_t aio_return(struct aiocb *cb) { return *result_word(cb); }
