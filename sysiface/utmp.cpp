// The utmp file: reading, searching and updating its records.
//
// One file is open at a time (the one utmpname names, _PATH_UTMP at
// first), read and written in whole records.  Each read takes a read
// lock on the record it reads and pututline a write lock on the whole
// file for its search and write, so that writers that lock as it does
// never interleave and no reader sees half a record.  The returned
// records live in one static buffer; an internal lock keeps threads from
// tearing the shared state.
#include "sysiface/utmp.h"
#include "runtime/kernel/files.h"
#include "threading/lock.h"
#include <errno.h>
#include <limits.h>
#include <string.h>
#include <unistd.h>
#include <utmpx.h>

namespace vela {

namespace {

constexpr long kRecord = sizeof(struct utmp);

volatile int utmp_lock;
int utmp_fd = -1;
bool utmp_writable;
char utmp_path[PATH_MAX] = _PATH_UTMP;
struct utmp record;

long lock_range(int fd, short type, long long start, long long len)
{
    struct flock l = {};
    l.l_type = type;
    l.l_whence = SEEK_SET;
    l.l_start = start;
    l.l_len = len;
    return sys(__NR_fcntl64, fd, F_SETLKW, &l);
}

bool ensure_open()
{
    if (utmp_fd >= 0)
        return true;
    long fd = open_file(AT_FDCWD, utmp_path, O_RDWR | O_CLOEXEC, 0);
    utmp_writable = fd >= 0;
    if (fd < 0)
        fd = open_file(AT_FDCWD, utmp_path, O_RDONLY | O_CLOEXEC, 0);
    if (fd < 0) {
        errno = (int)-fd;
        return false;
    }
    utmp_fd = (int)fd;
    return true;
}

void close_file()
{
    if (utmp_fd >= 0)
        sys(__NR_close, utmp_fd);
    utmp_fd = -1;
}

// The next whole record into `out`, under a read lock unless the caller
// holds the file's write lock; false at the end (a partial last record
// counts as the end).
bool read_record(struct utmp *out, bool locked)
{
    long long at;
    if (sys_lseek(utmp_fd, 0, SEEK_CUR, &at))
        return false;
    if (!locked)
        lock_range(utmp_fd, F_RDLCK, at, kRecord);
    long n = sys(__NR_read, utmp_fd, out, kRecord);
    if (!locked)
        lock_range(utmp_fd, F_UNLCK, at, kRecord);
    if (n == kRecord)
        return true;
    if (n > 0)
        sys_lseek(utmp_fd, at, SEEK_SET, &at);
    return false;
}

bool is_process_type(short type)
{
    return type == INIT_PROCESS || type == LOGIN_PROCESS || type == USER_PROCESS || type == DEAD_PROCESS;
}

bool is_clock_type(short type)
{
    return type == RUN_LVL || type == BOOT_TIME || type == NEW_TIME || type == OLD_TIME;
}

// getutid's rule: the clock records match by type, the process records by
// their id field.
bool id_matches(const struct utmp &r, const struct utmp &key)
{
    if (is_clock_type(key.ut_type))
        return r.ut_type == key.ut_type;
    return is_process_type(r.ut_type) && !strncmp(r.ut_id, key.ut_id, sizeof r.ut_id);
}

bool line_matches(const struct utmp &r, const struct utmp &key)
{
    return (r.ut_type == LOGIN_PROCESS || r.ut_type == USER_PROCESS) &&
           !strncmp(r.ut_line, key.ut_line, sizeof r.ut_line);
}

template <class Match> struct utmp *search(Match match)
{
    if (!ensure_open())
        return nullptr;
    while (read_record(&record, false))
        if (match(record))
            return &record;
    errno = ESRCH;
    return nullptr;
}

} // namespace

void utmp_rewind()
{
    LockGuard g(&utmp_lock);
    long long at;
    if (ensure_open())
        sys_lseek(utmp_fd, 0, SEEK_SET, &at);
}

void utmp_close()
{
    LockGuard g(&utmp_lock);
    close_file();
}

struct utmp *utmp_next()
{
    LockGuard g(&utmp_lock);
    if (!ensure_open() || !read_record(&record, false))
        return nullptr;
    return &record;
}

struct utmp *utmp_find_id(const struct utmp *key)
{
    if (!is_clock_type(key->ut_type) && !is_process_type(key->ut_type)) {
        errno = EINVAL;
        return nullptr;
    }
    struct utmp k = *key;
    LockGuard g(&utmp_lock);
    return search([&](const struct utmp &r) { return id_matches(r, k); });
}

struct utmp *utmp_find_line(const struct utmp *key)
{
    struct utmp k = *key;
    LockGuard g(&utmp_lock);
    return search([&](const struct utmp &r) { return line_matches(r, k); });
}

// Replaces the record getutid would find, searching the whole file, or
// appends one; the file stays write-locked from the search to the write.
struct utmp *utmp_put(const struct utmp *ut)
{
    struct utmp rec = *ut;
    LockGuard g(&utmp_lock);
    if (!ensure_open())
        return nullptr;
    if (!utmp_writable) {
        errno = EBADF;
        return nullptr;
    }
    long r = lock_range(utmp_fd, F_WRLCK, 0, 0);
    if (r) {
        errno = (int)-r;
        return nullptr;
    }
    long long at = 0, end;
    struct utmp seen;
    bool found = false;
    sys_lseek(utmp_fd, 0, SEEK_SET, &at);
    if (is_clock_type(rec.ut_type) || is_process_type(rec.ut_type)) {
        while (read_record(&seen, true)) {
            if (id_matches(seen, rec)) {
                found = true;
                break;
            }
            at += kRecord;
        }
    }
    if (!found) {
        // Past the last whole record: a torn tail is overwritten.
        sys_lseek(utmp_fd, 0, SEEK_END, &end);
        at = end - end % kRecord;
    }
    r = sys(__NR_pwrite64, utmp_fd, &rec, kRecord, 0, hi_word(at), lo_word(at));
    lock_range(utmp_fd, F_UNLCK, 0, 0);
    long long next;
    sys_lseek(utmp_fd, at + kRecord, SEEK_SET, &next);
    if (r != kRecord) {
        errno = r < 0 ? (int)-r : EIO;
        return nullptr;
    }
    record = rec;
    return &record;
}

int utmp_set_name(const char *file)
{
    size_t n = strlen(file);
    if (n >= sizeof utmp_path) {
        errno = ENAMETOOLONG;
        return -1;
    }
    LockGuard g(&utmp_lock);
    close_file();
    memcpy(utmp_path, file, n + 1);
    return 0;
}

} // namespace vela

using namespace vela;

VELA_EXPORT void setutent() { utmp_rewind(); }
VELA_EXPORT void endutent() { utmp_close(); }
VELA_EXPORT struct utmp *getutent() { return utmp_next(); }
VELA_EXPORT struct utmp *getutid(const struct utmp *ut) { return utmp_find_id(ut); }
VELA_EXPORT struct utmp *getutline(const struct utmp *ut) { return utmp_find_line(ut); }
VELA_EXPORT struct utmp *pututline(const struct utmp *ut) { return utmp_put(ut); }
VELA_EXPORT int utmpname(const char *file) { return utmp_set_name(file); }

// The utmpx forms: the same record.
VELA_EXPORT void setutxent() { utmp_rewind(); }
VELA_EXPORT void endutxent() { utmp_close(); }
VELA_EXPORT struct utmpx *getutxent() { return (struct utmpx *)utmp_next(); }
VELA_EXPORT struct utmpx *getutxid(const struct utmpx *ut) { return (struct utmpx *)utmp_find_id((const struct utmp *)ut); }
VELA_EXPORT struct utmpx *getutxline(const struct utmpx *ut)
{
    return (struct utmpx *)utmp_find_line((const struct utmp *)ut);
}
VELA_EXPORT struct utmpx *pututxline(const struct utmpx *ut)
{
    return (struct utmpx *)utmp_put((const struct utmp *)ut);
}
VELA_EXPORT int utmpxname(const char *file) { return utmp_set_name(file); }
