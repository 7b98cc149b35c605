// The system logger client: datagrams "<priority>Mmm dd hh:mm:ss ident[pid]:
// message\n" to the local socket /dev/log, at most 1024 bytes each.
//
// All state sits under one internal lock, and cancellation is disabled
// while it is held, so a cancelled logger cannot leave the lock taken or
// the socket half set up.  Logging never fails visibly: a message nobody
// receives is lost, or written to the console with LOG_CONS.
#include "threading/descriptor.h"
#include "threading/lock.h"
#include "timekeeping/clock.h"
#include <errno.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdio.h>
#include <string.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <syslog.h>
#include <unistd.h>

namespace vela {
namespace {

constexpr size_t kIdentMax = 31;
constexpr size_t kMessageMax = 1024;
constexpr int kAllLevels = 0xFF;
constexpr int kPriorityBits = LOG_FACMASK | LOG_PRIMASK;
constexpr char kLogPath[] = "/dev/log";
constexpr char kConsole[] = "/dev/console";

} // namespace
volatile int log_lock;  // fork takes it too
namespace {
int log_mask = kAllLevels;
int log_fd = -1;
int log_facility = LOG_USER;
int log_options;
char log_ident[kIdentMax + 1];

// Cancellation off and the lock held, for one scope.
class LoggerHold {
public:
    LoggerHold() : old_(self()->cancel_disable)
    {
        self()->cancel_disable = kCancelDisabled;
        lock(&log_lock);
    }
    ~LoggerHold()
    {
        unlock(&log_lock);
        self()->cancel_disable = old_;
    }

private:
    uint8_t old_;
};

int connect_log(int fd)
{
    sockaddr_un a = {};
    a.sun_family = AF_UNIX;
    memcpy(a.sun_path, kLogPath, sizeof kLogPath);
    return connect(fd, (const sockaddr *)&a, offsetof(sockaddr_un, sun_path) + sizeof kLogPath);
}

// A failed connect leaves the socket open: the next message tries again.
void open_log()
{
    log_fd = socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (log_fd >= 0)
        connect_log(log_fd);
}

// "Mmm dd hh:mm:ss" (the day padded with a space) of the current UTC time.
void format_time(char out[16])
{
    static constexpr char kMonths[] = "JanFebMarAprMayJunJulAugSepOctNovDec";
    constexpr long long kSecondsPerDay = 86400;
    Time64 now = {};
    clock_read(CLOCK_REALTIME, &now);
    long long days = now.sec / kSecondsPerDay, secs = now.sec % kSecondsPerDay;
    if (secs < 0) {
        secs += kSecondsPerDay;
        days--;
    }
    // Civil date from days since 1970-01-01, in 400-year eras that start on
    // 1 March so that the leap day ends a year.
    long long z = days + 719468;
    long long era = (z >= 0 ? z : z - 146096) / 146097;
    long long doe = z - era * 146097;
    long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    long long mp = (5 * doy + 2) / 153;
    int day = (int)(doy - (153 * mp + 2) / 5 + 1);
    int month = (int)(mp < 10 ? mp + 3 : mp - 9);
    snprintf(out, 16, "%.3s %2d %02d:%02d:%02d", kMonths + 3 * (month - 1), day, (int)(secs / 3600),
             (int)(secs / 60 % 60), (int)(secs % 60));
}

bool reconnectable(int e) { return e == ECONNREFUSED || e == ECONNRESET || e == ENOTCONN || e == EPIPE; }

void log_locked(int priority, const char *fmt, va_list ap)
{
    int saved_errno = errno;
    if (log_fd < 0)
        open_log();
    if (!(priority & LOG_FACMASK))
        priority |= log_facility;
    char when[16];
    format_time(when);
    char msg[kMessageMax];
    int header = snprintf(msg, sizeof msg, "<%d>%s ", priority, when);
    bool pid = log_options & LOG_PID;
    int l = header + snprintf(msg + header, sizeof msg - (size_t)header, pid ? "%s[%d]: " : "%s: ", log_ident,
                              pid ? (int)getpid() : 0);
    errno = saved_errno; // for %m
    int body = vsnprintf(msg + l, sizeof msg - (size_t)l, fmt, ap);
    if (body < 0)
        return;
    l = (size_t)body >= sizeof msg - (size_t)l ? (int)sizeof msg - 1 : l + body;
    if (msg[l - 1] != '\n')
        msg[l++] = '\n';

    bool sent = send(log_fd, msg, (size_t)l, 0) >= 0;
    if (!sent && reconnectable(errno) && connect_log(log_fd) == 0)
        sent = send(log_fd, msg, (size_t)l, 0) >= 0;
    int text = l - header;
    if (!sent && (log_options & LOG_CONS)) {
        int fd = open(kConsole, O_WRONLY | O_NOCTTY | O_CLOEXEC);
        if (fd >= 0) {
            dprintf(fd, "%.*s", text, msg + header);
            close(fd);
        }
    }
    if (log_options & LOG_PERROR)
        dprintf(STDERR_FILENO, "%.*s", text, msg + header);
    errno = saved_errno;
}

} // namespace
} // namespace vela

using namespace vela;

VELA_EXPORT void openlog(const char *ident, int option, int facility)
{
    LoggerHold h;
    size_t n = ident ? strnlen(ident, kIdentMax) : 0;
    memcpy(log_ident, ident ? ident : "", n);
    log_ident[n] = 0;
    log_options = option;
    log_facility = facility;
    if ((option & LOG_NDELAY) && log_fd < 0)
        open_log();
}

VELA_EXPORT void closelog()
{
    LoggerHold h;
    if (log_fd >= 0)
        close(log_fd);
    log_fd = -1;
}

VELA_EXPORT int setlogmask(int mask)
{
    LoggerHold h;
    int old = log_mask;
    if (mask)
        log_mask = mask;
    return old;
}

VELA_EXPORT void vsyslog(int priority, const char *fmt, va_list ap)
{
    if ((priority & ~kPriorityBits) || !(log_mask & LOG_MASK(priority & LOG_PRIMASK)))
        return;
    LoggerHold h;
    log_locked(priority, fmt, ap);
}

VELA_EXPORT void syslog(int priority, const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    vsyslog(priority, fmt, ap);
    va_end(ap);
}
