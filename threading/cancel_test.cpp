// The library's own waits act on a pending cancellation before they
// block, as every cancellation point does.
#include "threading/sync.h"

extern "C" long __vela_cancel() __attribute__((visibility("hidden")));

namespace vela {

void test_cancel()
{
    Thread *td = self();
    if (td->cancel_requested && td->cancel_disable == kCancelEnabled)
        __vela_cancel();
}

} // namespace vela
