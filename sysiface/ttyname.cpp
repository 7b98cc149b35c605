// Terminal names and the login name.
#include "sysiface/proc_fd.h"
#include "sysiface/stat.h"
#include "sysiface/terminal.h"
#include "runtime/kernel/files.h"
#include <errno.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

using namespace vela;

namespace {

constexpr char kControllingTerminal[] = "/dev/tty";
// ttyname's own buffer: "/dev/pts/" and a number, with room to spare.
constexpr size_t kTtyNameSize = 32;

} // namespace

// The name the descriptor's /proc/self/fd link gives, checked to be the
// same file (a terminal opened under another root or since renamed has a
// link that names something else or nothing).
int vela::terminal_name(int fd, char *buf, size_t size)
{
    long r = terminal_probe(fd);
    if (r)
        return r == -EBADF ? EBADF : ENOTTY;
    char link[kProcFdNameSize];
    proc_fd_name(link, fd);
    r = sys(__NR_readlinkat, AT_FDCWD, link, buf, size);
    if (r < 0)
        return (int)-r;
    if ((size_t)r >= size)
        return ERANGE;
    buf[r] = 0;
    struct stat a, b;
    if (fstatat_into(AT_FDCWD, buf, &a, 0) || fstat_into(fd, &b) || a.st_dev != b.st_dev ||
        a.st_ino != b.st_ino)
        return ENODEV;
    return 0;
}

VELA_EXPORT int ttyname_r(int fd, char *buf, size_t size) { return terminal_name(fd, buf, size); }

VELA_EXPORT char *ttyname(int fd)
{
    static char name[kTtyNameSize];
    int e = terminal_name(fd, name, sizeof name);
    if (e) {
        set_errno(e);
        return nullptr;
    }
    return name;
}

VELA_EXPORT char *ctermid(char *buf)
{
    if (!buf)
        return (char *)kControllingTerminal;
    memcpy(buf, kControllingTerminal, sizeof kControllingTerminal);
    return buf;
}

VELA_EXPORT char *getlogin() { return getenv("LOGNAME"); }

VELA_EXPORT int getlogin_r(char *buf, size_t size)
{
    const char *name = getenv("LOGNAME");
    if (!name)
        return ENXIO;
    size_t n = strlen(name);
    if (n >= size)
        return ERANGE;
    memcpy(buf, name, n + 1);
    return 0;
}
