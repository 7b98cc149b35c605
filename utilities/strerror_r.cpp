// strerror_r in its two forms.  Both copy the text strerror would give.
//
// The compiler asks for the GNU interfaces, under which <string.h> names
// the GNU form strerror_r; this file defines the POSIX one under that name.
#undef _GNU_SOURCE
#include "runtime/strerror.h"
#include "threading/descriptor.h"
#include "utilities/string_ops.h"
#include <errno.h>
#include <string.h>

namespace vela {
namespace {

const char *message_for(int e)
{
    return message_for_locale(error_text(e), kLcMessages, self()->locale);
}

// The text with its terminator, or as much as fits with a terminator
// (nothing at all when n is 0): 0, or ERANGE when it did not fit.
int copy_message(const char *m, char *buf, size_t n)
{
    size_t l = string_length(m);
    if (l < n) {
        copy_memory(buf, m, l + 1);
        return 0;
    }
    if (n) {
        copy_memory(buf, m, n - 1);
        buf[n - 1] = 0;
    }
    return ERANGE;
}

} // namespace
} // namespace vela

// The POSIX form: an error number as the result, errno untouched.
VELA_EXPORT int __xpg_strerror_r(int e, char *buf, size_t n)
{
    return vela::copy_message(vela::message_for(e), buf, n);
}
// strerror_r is the POSIX form (the header declares it so under every
// feature macro); the GNU form stays available as __gnu_strerror_r.
extern "C" __attribute__((visibility("default"), alias("__xpg_strerror_r"))) int
posix_strerror_r(int, char *, size_t) __asm__("strerror_r");

// The GNU form: the message itself.  The library's texts are constant, so
// it is returned as it stands and the buffer is not used.
VELA_EXPORT char *__gnu_strerror_r(int e, char *, size_t)
{
    return (char *)vela::message_for(e);
}
