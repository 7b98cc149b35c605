// The stat family for programs with 32-bit time, and the versioned
// __xstat entries such programs were linked against (their version
// argument is ignored: there is one layout).  The public struct stat
// begins with the whole legacy record, 32-bit time pairs included, so
// each entry fills a local struct stat and hands the caller its first
// 104 bytes, and not one byte more.
#include "sysiface/time32.h"
#include <stddef.h>
#include <sys/stat.h>

using namespace vela;

namespace {

constexpr size_t kLegacyStatBytes = 104;
static_assert(offsetof(struct stat, __st_unused) + sizeof(((struct stat *)nullptr)->__st_unused) ==
              kLegacyStatBytes);

struct Stat32 {
    unsigned char bytes[kLegacyStatBytes];
};

// The local record starts zeroed, so that its padding hands the caller no
// stale stack bytes.
struct Local {
    struct stat st;
    Local() { __builtin_memset(&st, 0, sizeof st); }
};

int hand_over(int r, const struct stat &st, Stat32 *out)
{
    if (!r)
        __builtin_memcpy(out, &st, kLegacyStatBytes);
    return r;
}

} // namespace

VELA_EXPORT int stat(const char *__restrict path, Stat32 *__restrict out)
{
    Local l;
    struct stat &st = l.st;
    return hand_over(__stat_time64(path, &st), st, out);
}

VELA_EXPORT int lstat(const char *__restrict path, Stat32 *__restrict out)
{
    Local l;
    struct stat &st = l.st;
    return hand_over(__lstat_time64(path, &st), st, out);
}

VELA_EXPORT int fstat(int fd, Stat32 *out)
{
    Local l;
    struct stat &st = l.st;
    return hand_over(__fstat_time64(fd, &st), st, out);
}

VELA_EXPORT int fstatat(int dir, const char *__restrict path, Stat32 *__restrict out, int flag)
{
    Local l;
    struct stat &st = l.st;
    return hand_over(__fstatat_time64(dir, path, &st, flag), st, out);
}

VELA_EXPORT int __xstat(int, const char *path, Stat32 *out)
{
    Local l;
    struct stat &st = l.st;
    return hand_over(__stat_time64(path, &st), st, out);
}

VELA_EXPORT int __lxstat(int, const char *path, Stat32 *out)
{
    Local l;
    struct stat &st = l.st;
    return hand_over(__lstat_time64(path, &st), st, out);
}

VELA_EXPORT int __fxstat(int, int fd, Stat32 *out)
{
    Local l;
    struct stat &st = l.st;
    return hand_over(__fstat_time64(fd, &st), st, out);
}

VELA_EXPORT int __fxstatat(int, int dir, const char *path, Stat32 *out, int flag)
{
    Local l;
    struct stat &st = l.st;
    return hand_over(__fstatat_time64(dir, path, &st, flag), st, out);
}
