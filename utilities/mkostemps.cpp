// The unique-file creators: six 'X' in the template (before a suffix of
// `suffixlen` bytes) are replaced by names from the shared generator until
// an exclusive create succeeds.  On failure the template gets its "XXXXXX"
// back, so that the caller can show or retry it.
#include "utilities/temp_file.h"
#include "runtime/kernel/files.h"
#include "utilities/temp_name.h"
#include <errno.h>

namespace vela {

char *template_letters(char *t, size_t suffixlen)
{
    size_t l = __builtin_strlen(t);
    if (l < kTemplateLetters || suffixlen > l - kTemplateLetters)
        return nullptr;
    char *x = t + l - suffixlen - kTemplateLetters;
    return __builtin_memcmp(x, "XXXXXX", kTemplateLetters) == 0 ? x : nullptr;
}

long create_unique(char *t, size_t suffixlen, Creator create, int flags)
{
    char *x = template_letters(t, suffixlen);
    if (!x)
        return -EINVAL;
    long r = -EEXIST;
    for (int i = 0; i < kTempAttempts && r == -EEXIST; i++) {
        random_name(x);
        r = create(t, flags);
        if (r >= 0)
            return r;
    }
    __builtin_memcpy(x, "XXXXXX", kTemplateLetters);
    return r;
}

namespace {

// The caller's access mode and O_PATH give way to read-write.
constexpr int kDroppedFlags = O_ACCMODE | O_PATH;

long create_file(const char *name, int flags)
{
    return open_file(AT_FDCWD, name, (flags & ~kDroppedFlags) | O_RDWR | O_CREAT | O_EXCL, 0600);
}

} // namespace
} // namespace vela

using namespace vela;

VELA_EXPORT int mkostemps(char *t, int suffixlen, int flags)
{
    if (suffixlen < 0)
        return (int)set_errno(EINVAL);
    return (int)finish_syscall(create_unique(t, (size_t)suffixlen, create_file, flags));
}
VELA_ALIAS(mkostemps, mkostemps64);

VELA_EXPORT int mkstemps(char *t, int suffixlen) { return mkostemps(t, suffixlen, 0); }
VELA_ALIAS(mkstemps, mkstemps64);

VELA_EXPORT int mkostemp(char *t, int flags) { return mkostemps(t, 0, flags); }
VELA_ALIAS(mkostemp, mkostemp64);

VELA_EXPORT int mkstemp(char *t) { return mkostemps(t, 0, 0); }
VELA_ALIAS(mkstemp, mkstemp64);
