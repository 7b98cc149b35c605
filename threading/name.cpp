// Thread names: prctl for the calling thread, the task's comm file in
// /proc for another one.

#include "threading/thread.h"
#include "runtime/kernel/files.h"
#include <errno.h>

using namespace vela;

namespace {

// "/proc/self/task/<tid>/comm" with room for any tid.
constexpr size_t kCommPathSize = 34;

void comm_path(char (&buf)[kCommPathSize], int tid)
{
    static const char head[] = "/proc/self/task/", tail[] = "/comm";
    char digits[12];
    int n = 0;
    for (unsigned v = (unsigned)tid; n == 0 || v; v /= 10)
        digits[n++] = (char)('0' + v % 10);
    char *p = buf;
    for (const char *s = head; *s;)
        *p++ = *s++;
    while (n)
        *p++ = digits[--n];
    for (const char *s = tail; *s;)
        *p++ = *s++;
    *p = 0;
}

// Opens another thread's comm file; a negative error number on failure.
long open_comm(Thread *t, int flags)
{
    char path[kCommPathSize];
    comm_path(path, t->tid);
    return open_file(AT_FDCWD, path, flags | O_CLOEXEC, 0);
}

} // namespace

VELA_EXPORT int pthread_setname_np(pthread_t thread, const char *name)
{
    size_t len = 0;
    while (len < kTaskNameSize && name[len])
        len++;
    if (len >= kTaskNameSize)
        return ERANGE;
    Thread *t = thread_of(thread);
    if (t == self()) {
        long r = sys(__NR_prctl, kPrSetName, name);
        return r ? (int)-r : 0;
    }
    CancelOff no_cancel;
    long fd = open_comm(t, O_WRONLY);
    long r = fd;
    if (fd >= 0) {
        r = sys(__NR_write, fd, name, len);
        sys(__NR_close, fd);
    }
    return r < 0 ? (int)-r : 0;
}

VELA_EXPORT int pthread_getname_np(pthread_t thread, char *buf, size_t len)
{
    if (len < kTaskNameSize)
        return ERANGE;
    Thread *t = thread_of(thread);
    if (t == self()) {
        long r = sys(__NR_prctl, kPrGetName, buf);
        return r ? (int)-r : 0;
    }
    CancelOff no_cancel;
    long fd = open_comm(t, O_RDONLY);
    long r = fd;
    if (fd >= 0) {
        r = sys(__NR_read, fd, buf, len);
        sys(__NR_close, fd);
    }
    if (r < 0)
        return (int)-r;
    // The file ends in a line feed, which becomes the terminator.
    buf[r ? r - 1 : 0] = 0;
    return 0;
}
