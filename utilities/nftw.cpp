// nftw and ftw: a depth-first walk of a file tree, one callback per object.
//
// The path being walked is built in one buffer of PATH_MAX + 1 bytes; each
// directory level keeps a history entry on the walker's stack (device and
// inode, for the cycle check through followed links).
//
// The descriptor limit bounds how many directory streams are open at once,
// never how deep the walk goes: a directory reached with one descriptor
// left is read to its end into memory and closed before its entries are
// walked, so its subdirectories get that descriptor again.
//
// The directory streams and the stat family are the public ones
// (fdopendir, readdir, stat): they live above this level, which calls them
// as any program does, so a static program that walks trees pulls them in.
// Descriptors and directory changes go through the system-call layer.
#include "utilities/cancel_off.h"
#include "runtime/kernel/files.h"
#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <ftw.h>
#include <limits.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vela {
namespace {

using Callback = int (*)(const char *, const struct stat *, int, struct FTW *);

struct History {
    const History *parent;
    dev_t dev;
    ino_t ino;
    int level;
    int base;
};

struct Walk {
    char path[PATH_MAX + 1];
    Callback fn;
    int (*ftw_fn)(const char *, const struct stat *, int); // ftw's, without the level record
    int flags;
    int origin;     // the starting directory, with FTW_CHDIR
};

// Names of one directory read to its end: consecutive NUL-terminated
// strings.
struct NameList {
    char *names = nullptr;
    size_t used = 0, cap = 0;
    ~NameList() { free(names); }
    bool add(const char *name)
    {
        size_t n = strlen(name) + 1;
        if (cap - used < n) {
            size_t want = cap ? cap * 2 : 1024;
            while (want - used < n)
                want *= 2;
            char *p = (char *)realloc(names, want);
            if (!p)
                return false;
            names = p;
            cap = want;
        }
        memcpy(names + used, name, n);
        used += n;
        return true;
    }
};

int report(Walk &w, const struct stat *st, int type, struct FTW *level)
{
    return w.ftw_fn ? w.ftw_fn(w.path, st, type) : w.fn(w.path, st, type, level);
}

// The system calls the walk makes, with errno set on failure.
int open_dir(const char *name)
{
    return (int)finish_syscall(open_file(AT_FDCWD, name, O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0));
}
int change_dir(int fd) { return (int)finish_syscall(sys(__NR_fchdir, fd)); }
int change_dir(const char *name) { return (int)finish_syscall(sys(__NR_chdir, name)); }
void close_fd(int fd) { sys(__NR_close, fd); }

bool is_dot_or_dotdot(const char *n)
{
    return n[0] == '.' && (n[1] == 0 || (n[1] == '.' && n[2] == 0));
}

// With FTW_CHDIR, makes the directory of the path's first `len` bytes the
// working directory again: through its descriptor when it is open, else
// by name from the starting directory.
int enter(Walk &w, size_t len, int fd)
{
    if (fd >= 0)
        return change_dir(fd);
    if (change_dir(w.origin) != 0)
        return -1;
    if (len == 0)
        return 0;
    char saved = w.path[len];
    w.path[len] = 0;
    int r = change_dir(w.path);
    w.path[len] = saved;
    return r;
}

int walk(Walk &w, size_t len, const History *up, int base, int fd_limit, int parent_fd,
         size_t parent_len);

// Walks one entry name below the directory whose path is the first `len`
// bytes of the buffer.
int walk_entry(Walk &w, size_t len, const History *h, const char *name, int fd_limit, int dir_fd)
{
    size_t n = strlen(name);
    if (len + 1 + n >= PATH_MAX) {
        errno = ENAMETOOLONG;
        return -1;
    }
    w.path[len] = '/';
    memcpy(w.path + len + 1, name, n + 1);
    int r = walk(w, len + 1 + n, h, (int)(len + 1), fd_limit, dir_fd, len);
    w.path[len] = 0;
    return r;
}

// Walks the entries of the open directory `fd` (which it closes).
int walk_contents(Walk &w, size_t len, const History *h, int fd, int fd_limit)
{
    DIR *d = fdopendir(fd);
    if (!d) {
        close_fd(fd);
        return -1;
    }
    // With the last descriptor, read everything, close, then walk.
    if (fd_limit == 1) {
        NameList list;
        errno = 0;
        while (struct dirent *e = readdir(d)) {
            if (!is_dot_or_dotdot(e->d_name) && !list.add(e->d_name)) {
                closedir(d);
                return -1;
            }
        }
        int err = errno;
        closedir(d);
        if (err) {
            errno = err;
            return -1;
        }
        for (size_t at = 0; at < list.used; at += strlen(list.names + at) + 1) {
            if (int r = walk_entry(w, len, h, list.names + at, 1, -1))
                return r;
        }
        return 0;
    }
    int r = 0;
    for (;;) {
        errno = 0;
        struct dirent *e = readdir(d);
        if (!e) {
            if (errno)
                r = -1;
            break;
        }
        if (is_dot_or_dotdot(e->d_name))
            continue;
        r = walk_entry(w, len, h, e->d_name, fd_limit - 1, dirfd(d));
        if (r)
            break;
    }
    int err = errno;
    closedir(d);
    errno = err;
    return r;
}

// Walks the object named by the first `len` bytes of the buffer.  With
// FTW_CHDIR the working directory is its parent on entry and on return.
int walk(Walk &w, size_t len, const History *up, int base, int fd_limit, int parent_fd,
         size_t parent_len)
{
    bool chdir_mode = w.flags & FTW_CHDIR;
    // After a chdir the object is reached by its name in the parent.
    const char *name = chdir_mode && w.path[base] ? w.path + base : w.path;
    struct stat st;
    int type;
    int r = (w.flags & FTW_PHYS) ? __lstat_time64(name, &st) : __stat_time64(name, &st);
    if (r != 0) {
        if (!(w.flags & FTW_PHYS) && errno == ENOENT && __lstat_time64(name, &st) == 0) {
            type = FTW_SLN;
        } else if (errno == EACCES) {
            memset(&st, 0, sizeof st);
            type = FTW_NS;
        } else {
            return -1;
        }
    } else if (S_ISDIR(st.st_mode)) {
        type = (w.flags & FTW_DEPTH) ? FTW_DP : FTW_D;
    } else if (S_ISLNK(st.st_mode)) {
        type = FTW_SL;
    } else {
        type = FTW_F;
    }

    if ((w.flags & FTW_MOUNT) && up && type != FTW_NS && st.st_dev != up->dev)
        return 0;

    History h = {up, st.st_dev, st.st_ino, up ? up->level + 1 : 0, base};
    struct FTW level = {base, h.level};

    int fd = -1;
    if (type == FTW_D || type == FTW_DP) {
        fd = open_dir(name);
        if (fd < 0) {
            if (errno != EACCES)
                return -1;
            type = FTW_DNR;
        }
    }

    if (!(w.flags & FTW_DEPTH)) {
        if (int stop = report(w, &st, type, &level)) {
            if (fd >= 0)
                close_fd(fd);
            return stop;
        }
    }

    bool cycle = false;
    for (const History *a = up; a && !cycle; a = a->parent)
        cycle = a->dev == h.dev && a->ino == h.ino;

    if (fd >= 0 && cycle) {
        close_fd(fd);
    } else if (fd >= 0) {
        if (chdir_mode && change_dir(fd) != 0) {
            close_fd(fd);
            return -1;
        }
        r = walk_contents(w, len, &h, fd, fd_limit);
        w.path[len] = 0;
        if (r)
            return r;
        if (chdir_mode && enter(w, parent_len, parent_fd) != 0)
            return -1;
    }

    if (w.flags & FTW_DEPTH)
        return report(w, &st, type, &level);
    return 0;
}

int walk_tree(const char *path, Callback fn, int (*ftw_fn)(const char *, const struct stat *, int),
              int fd_limit, int flags)
{
    if (fd_limit <= 0)
        return 0;
    size_t len = strlen(path);
    if (len > PATH_MAX) {
        errno = ENAMETOOLONG;
        return -1;
    }
    NoCancel no_cancel;
    Walk w;
    memcpy(w.path, path, len + 1);
    w.fn = fn;
    w.ftw_fn = ftw_fn;
    w.flags = flags;
    w.origin = -1;

    // The base name starts after the last '/', a trailing one aside.
    size_t end = len;
    while (end > 1 && path[end - 1] == '/')
        end--;
    size_t base = end;
    while (base > 0 && path[base - 1] != '/')
        base--;

    if (flags & FTW_CHDIR) {
        w.origin = open_dir(".");
        if (w.origin < 0)
            return -1;
        if (base > 0 && enter(w, base, -1) != 0) {
            close_fd(w.origin);
            return -1;
        }
    }
    int r = walk(w, len, nullptr, (int)base, fd_limit, -1, base);
    if (flags & FTW_CHDIR) {
        int err = errno;
        if (change_dir(w.origin) != 0 && r == 0)
            r = -1;
        else
            errno = err;
        close_fd(w.origin);
    }
    return r;
}

} // namespace
} // namespace vela

using namespace vela;

VELA_EXPORT int nftw(const char *path, Callback fn, int fd_limit, int flags)
{
    return walk_tree(path, fn, nullptr, fd_limit, flags);
}
VELA_ALIAS(nftw, nftw64);

VELA_EXPORT int ftw(const char *path, int (*fn)(const char *, const struct stat *, int), int fd_limit)
{
    return walk_tree(path, nullptr, fn, fd_limit, FTW_PHYS);
}
VELA_ALIAS(ftw, ftw64);

