// Setting file times for programs with 32-bit time: the times are widened
// and passed down.  UTIME_NOW and UTIME_OMIT live in the nanoseconds,
// which are copied as they are.
#include "sysiface/time32.h"
#include <sys/stat.h>
#include <utime.h>

using namespace vela;

VELA_EXPORT int utimensat(int dir, const char *path, const Timespec32 ts[2], int flags)
{
    WidenedPair<Timespec32> w(ts);
    return __utimensat_time64(dir, path, w.get(), flags);
}

VELA_EXPORT int futimens(int fd, const Timespec32 ts[2])
{
    WidenedPair<Timespec32> w(ts);
    return __futimens_time64(fd, w.get());
}

VELA_EXPORT int utimes(const char *path, const Timeval32 tv[2])
{
    WidenedPair<Timeval32> w(tv);
    return __utimes_time64(path, w.get());
}

VELA_EXPORT int lutimes(const char *path, const Timeval32 tv[2])
{
    WidenedPair<Timeval32> w(tv);
    return __lutimes_time64(path, w.get());
}

VELA_EXPORT int futimes(int fd, const Timeval32 tv[2])
{
    WidenedPair<Timeval32> w(tv);
    return __futimes_time64(fd, w.get());
}

VELA_EXPORT int futimesat(int dir, const char *path, const Timeval32 tv[2])
{
    WidenedPair<Timeval32> w(tv);
    return __futimesat_time64(dir, path, w.get());
}

// The old struct utimbuf: two 32-bit times.
struct Utimbuf32 {
    Time32 actime, modtime;
};

VELA_EXPORT int utime(const char *path, const Utimbuf32 *u)
{
    struct utimbuf w, *wp = nullptr;
    if (u) {
        w = {u->actime, u->modtime};
        wp = &w;
    }
    return __utime64(path, wp);
}
