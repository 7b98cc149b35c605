// login and logout: a session's record in the utmp file (the one utmpname
// names) and, for login, in wtmp.
#include "sysiface/utmp.h"
#include "sysiface/terminal.h"
#include "runtime/syscall.h"
#include <string.h>
#include <unistd.h>

using namespace vela;

namespace {

constexpr char kDevPrefix[] = "/dev/";
constexpr char kUnknownLine[] = "???";

// The terminal of standard input, output or error, without "/dev/".
void terminal_line(char *line, size_t size)
{
    char path[64];
    for (int fd = 0; fd < 3; fd++) {
        if (terminal_name(fd, path, sizeof path))
            continue;
        const char *name = path;
        if (!strncmp(name, kDevPrefix, sizeof kDevPrefix - 1))
            name += sizeof kDevPrefix - 1;
        strncpy(line, name, size);
        return;
    }
    strncpy(line, kUnknownLine, size);
}

} // namespace

// Records a user process on the caller's terminal: the caller's fields,
// with this process's id and the terminal's line.
VELA_EXPORT void login(const struct utmp *ut)
{
    struct utmp rec = *ut;
    rec.ut_type = USER_PROCESS;
    rec.ut_pid = (pid_t)sys(__NR_getpid);
    terminal_line(rec.ut_line, sizeof rec.ut_line);
    utmp_rewind();
    utmp_put(&rec);
    utmp_close();
    append_login_record(_PATH_WTMP, &rec);
}

// Marks the user process on `line` as ended (no user, no host, the time
// of the logout): 1 when there was one, else 0.
VELA_EXPORT int logout(const char *line)
{
    struct utmp key = {};
    key.ut_type = USER_PROCESS;
    strncpy(key.ut_line, line, sizeof key.ut_line);
    int done = 0;
    utmp_rewind();
    struct utmp *found;
    while ((found = utmp_find_line(&key))) {
        if (found->ut_type != USER_PROCESS)
            continue;
        struct utmp rec = *found;
        memset(rec.ut_user, 0, sizeof rec.ut_user);
        memset(rec.ut_host, 0, sizeof rec.ut_host);
        rec.ut_type = DEAD_PROCESS;
        stamp_login_record(&rec);
        done = utmp_put(&rec) != nullptr;
        break;
    }
    utmp_close();
    return done;
}
