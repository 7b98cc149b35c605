// confstr: the default search path, and empty strings for the
// compilation-environment names (this target needs no extra options).
#include "runtime/syscall.h"
#include <errno.h>
#include <unistd.h>

using namespace vela;

namespace {
constexpr char kDefaultPath[] = "/bin:/usr/bin";
} // namespace

// Returns the length the whole value needs with its terminator, and
// stores as much of it as fits `len` (terminated) into buf.
VELA_EXPORT size_t confstr(int name, char *buf, size_t len)
{
    const char *s;
    if (name == _CS_PATH)
        s = kDefaultPath;
    else if (name == _CS_V6_WIDTH_RESTRICTED_ENVS || name == _CS_V7_WIDTH_RESTRICTED_ENVS ||
             (name >= _CS_POSIX_V6_ILP32_OFF32_CFLAGS && name <= _CS_POSIX_V7_THREADS_LDFLAGS))
        s = "";
    else
        return (size_t)(set_errno(EINVAL), 0);
    size_t n = 0;
    while (s[n])
        n++;
    if (buf && len) {
        size_t k = n < len - 1 ? n : len - 1;
        for (size_t i = 0; i < k; i++)
            buf[i] = s[i];
        buf[k] = 0;
    }
    return n + 1;
}
