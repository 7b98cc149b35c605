// getspnam_r and getspnam: a user's shadow entry, from the per-user
// /etc/tcb/NAME/shadow when there is one, else from /etc/shadow.
#include "accounts/accounts.h"
#include "alloc/private.h"
#include "runtime/kernel/files.h"
#include "threading/sync.h"
#include <errno.h>
#include <sys/stat.h>

namespace vela {

namespace {

// Room the caller's buffer must have beyond the name for a usual entry.
constexpr size_t kEntryRoom = 100;
constexpr size_t kTcbPathMax = 275;
constexpr char kTcbDir[] = "/etc/tcb/";
constexpr char kTcbFile[] = "/shadow";
constexpr size_t kStaticBuffer = 256;
constexpr size_t kShadowStream = 1024;

// Opens the per-user file, which must be a regular file that is not
// reached through a final symbolic link: the descriptor or a negative
// error number.
long open_tcb(const char *name, size_t nlen)
{
    char path[kTcbPathMax];
    if (sizeof kTcbDir - 1 + nlen + sizeof kTcbFile > sizeof path)
        return -EINVAL;
    char *p = path;
    __builtin_memcpy(p, kTcbDir, sizeof kTcbDir - 1);
    p += sizeof kTcbDir - 1;
    __builtin_memcpy(p, name, nlen);
    __builtin_memcpy(p + nlen, kTcbFile, sizeof kTcbFile);
    long fd = open_file(AT_FDCWD, path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOFOLLOW, 0);
    if (fd < 0)
        return fd;
    KernelStat64 st;
    long r = sys(__NR_fstat64, fd, &st);
    if (r < 0 || !S_ISREG(st.mode)) {
        sys(__NR_close, fd);
        return r < 0 ? r : -EINVAL;
    }
    return fd;
}

// One line into buf (at most size - 1 bytes and a NUL): its length, or
// -1 at the end of the file.  *whole says whether the line ended there
// (line feed, or end of file after it); when it did not, the rest of the
// line has been skipped.
long read_line_into(File *f, char *buf, size_t size, bool *whole)
{
    size_t n = 0;
    int c = EOF;
    while (n + 1 < size && (c = getc_unlocked_inline(f)) != EOF) {
        buf[n++] = (char)c;
        if (c == '\n')
            break;
    }
    buf[n] = 0;
    if (!n && c == EOF)
        return -1;
    *whole = true;
    if (c != '\n' && c != EOF) {
        // The buffer filled: the line is whole only when the file ends here.
        while ((c = getc_unlocked_inline(f)) != EOF && c != '\n')
            *whole = false;
        if (c == '\n')
            *whole = false;
    }
    return (long)n;
}

void close_stream(void *f) { close_caller_buffer((File *)f); }

} // namespace

int shadow_r(const char *name, spwd *sp, char *buf, size_t size, spwd **res)
{
    *res = nullptr;
    size_t nlen = __builtin_strlen(name);
    if (!nlen || *name == '.' || __builtin_strchr(name, '/'))
        return EINVAL;
    if (size < nlen + kEntryRoom)
        return ERANGE;
    long fd = open_tcb(name, nlen);
    if (fd == -ENOENT || fd == -ENOTDIR) {
        fd = open_file(AT_FDCWD, "/etc/shadow", O_RDONLY | O_CLOEXEC, 0);
        if (fd == -ENOENT || fd == -ENOTDIR)
            return 0;
    }
    if (fd < 0)
        return (int)-fd;
    File rec;
    unsigned char array[kUngetReserve + kShadowStream];
    File *f = caller_buffer_on(&rec, array, sizeof array, (int)fd);
    __ptcb cb;
    cleanup_push(&cb, close_stream, f);
    int err = 0;
    long n;
    bool whole;
    while ((n = read_line_into(f, buf, size, &whole)) >= 0) {
        if (__builtin_strncmp(buf, name, nlen) != 0 || buf[nlen] != ':')
            continue;
        if (!whole) {
            err = ERANGE;
            break;
        }
        if (n && buf[n - 1] == '\n')
            buf[n - 1] = 0;
        if (parse_shadow(buf, sp)) {
            *res = sp;
            break;
        }
    }
    if (!*res && !err && (f->flags & kError))
        err = errno;
    cleanup_pop(&cb, true);
    return err;
}

} // namespace vela

using namespace vela;

VELA_EXPORT int getspnam_r(const char *name, struct spwd *sp, char *buf, size_t size, struct spwd **res)
{
    int saved = errno;
    int err = shadow_r(name, sp, buf, size, res);
    errno = err ? err : saved;
    return err;
}

VELA_EXPORT struct spwd *getspnam(const char *name)
{
    static char *buf;
    static spwd record;
    int saved = errno;
    if (!buf && !(buf = (char *)private_malloc(kStaticBuffer)))
        return nullptr;
    spwd *res;
    int err = shadow_r(name, &record, buf, kStaticBuffer, &res);
    errno = err ? err : saved;
    return res;
}
