// mkdtemp: a new directory, mode 0700, from a template ending in "XXXXXX".
#include "utilities/temp_file.h"
#include "runtime/kernel/files.h"

namespace vela {
namespace {
constexpr unsigned kPrivateDir = 0700;
long create_dir(const char *name, int) { return sys(__NR_mkdirat, AT_FDCWD, name, kPrivateDir); }
} // namespace
} // namespace vela

VELA_EXPORT char *mkdtemp(char *t)
{
    long r = vela::create_unique(t, 0, vela::create_dir, 0);
    if (r < 0) {
        vela::set_errno((int)-r);
        return nullptr;
    }
    return t;
}
