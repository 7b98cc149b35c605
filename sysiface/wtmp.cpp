// Appending to the wtmp file: updwtmp, updwtmpx and logwtmp.
#include "sysiface/utmp.h"
#include "runtime/kernel/files.h"
#include "timekeeping/clock.h"
#include <errno.h>
#include <string.h>
#include <time.h>
#include <unistd.h>
#include <utmpx.h>

namespace vela {

void stamp_login_record(struct utmp *ut)
{
    Time64 now = {};
    clock_read(CLOCK_REALTIME, &now);
    ut->ut_tv.tv_sec = (int)now.sec;
    // Whole microseconds, rounded down: 123456789 nanoseconds become 123456.
    ut->ut_tv.tv_usec = (int)(now.nsec / 1000);
}

namespace {

long lock_whole(int fd, short type)
{
    // The zeroed start and length matter: fcntl takes a length of 0 as everything to the end of
    // the file however far it grows, so the bytes about to be appended are covered too.
    struct flock l = {};
    l.l_type = type;
    l.l_whence = SEEK_SET;
    return sys(__NR_fcntl64, fd, F_SETLKW, &l);
}

} // namespace

long append_login_record(const char *path, const struct utmp *ut)
{
    long fd = open_file(AT_FDCWD, path, O_WRONLY | O_APPEND | O_CLOEXEC, 0);
    if (fd < 0)
        return fd;
    long r = lock_whole((int)fd, F_WRLCK);
    if (!r) {
        // The end is read only once the lock is held, so no writer that takes the same lock can
        // move it before the append. It is the length to return to if the write falls short.
        long long end;
        sys_lseek((int)fd, 0, SEEK_END, &end);
        r = sys(__NR_write, fd, ut, sizeof *ut);
        if (r != (long)sizeof *ut) {
            sys(__NR_ftruncate64, fd, 0, hi_word(end), lo_word(end));
            // A kernel error is kept; a short count, say 100 of 384 bytes, becomes EIO.
            r = r < 0 ? r : -EIO;
        } else {
            r = 0;
        }
        lock_whole((int)fd, F_UNLCK);
    }
    sys(__NR_close, fd);
    return r;
}

} // namespace vela

using namespace vela;

// The function returns void, so a failed append is not reported through a result.
VELA_EXPORT void updwtmp(const char *file, const struct utmp *ut) { append_login_record(file, ut); }
VELA_EXPORT void updwtmpx(const char *file, const struct utmpx *ut)
{
    append_login_record(file, (const struct utmp *)ut);
}

// A login (a user name) or a logout (an empty one) on a line, to wtmp.
VELA_EXPORT void logwtmp(const char *line, const char *name, const char *host)
{
    struct utmp ut = {};
    ut.ut_type = name[0] ? USER_PROCESS : DEAD_PROCESS;
    ut.ut_pid = (pid_t)sys(__NR_getpid);
    strncpy(ut.ut_line, line, sizeof ut.ut_line);
    strncpy(ut.ut_user, name, sizeof ut.ut_user);
    strncpy(ut.ut_host, host, sizeof ut.ut_host);
    stamp_login_record(&ut);
    append_login_record(_PATH_WTMP, &ut);
}
