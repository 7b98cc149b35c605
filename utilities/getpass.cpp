// getpass: a prompt on the controlling terminal and one line read back
// without echo, at most 128 bytes.
#include "runtime/base.h"
#include <fcntl.h>
#include <stdio.h>
#include <termios.h>
#include <unistd.h>

namespace vela {
namespace {

// Prompts on /dev/tty with echo switched off, reads into one static buffer and restores the saved
// terminal settings before returning. Each call overwrites the previous result.
constexpr size_t kPasswordMax = 128;
char password[kPasswordMax + 1];

} // namespace
} // namespace vela

using namespace vela;

VELA_EXPORT char *getpass(const char *prompt)
{
    int fd = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    struct termios saved, quiet;
    bool is_tty = tcgetattr(fd, &saved) == 0;
    if (is_tty) {
        quiet = saved;
        // Without ISIG, Ctrl-C is plain input and cannot end the program while echo is off; ICANON
        // makes read wait for a whole line.
        quiet.c_lflag = (quiet.c_lflag & ~(tcflag_t)(ECHO | ISIG)) | ICANON;
        quiet.c_iflag = (quiet.c_iflag & ~(tcflag_t)(INLCR | IGNCR)) | ICRNL;
        tcsetattr(fd, TCSAFLUSH, &quiet);
        tcdrain(fd);
    }
    dprintf(fd, "%s", prompt);
    ssize_t n = read(fd, password, kPasswordMax);
    char *result = nullptr;
    if (n >= 0) {
        if (n > 0 && (password[n - 1] == '\n' || (size_t)n == kPasswordMax))
            n--;
        password[n] = 0;
        result = password;
    }
    // TCSAFLUSH also discards unread input, such as the rest of an overlong line.
    if (is_tty)
        tcsetattr(fd, TCSAFLUSH, &saved);
    dprintf(fd, "\n");
    close(fd);
    return result;
}
