/* Directory streams over a directory of 3000 entries: every name once,
 * telldir/seekdir round trips to many places (positions on hashed
 * directories use all 64 bits of the kernel's cookie), rewinddir,
 * readdir_r, entries added and removed while reading, and the errors. */
#define _FILE_OFFSET_BITS 64
#include "check.h"
#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

enum { N = 3000 };

static char dir[64];
static unsigned char seen[2 * N];

static int index_of(const char *name)
{
    if (name[0] != 'f')
        return -1;
    return atoi(name + 1);
}

static void make(int i)
{
    char name[32];
    snprintf(name, sizeof name, "f%d", i);
    int fd = open(name, O_CREAT | O_WRONLY, 0600);
    CHECK(fd >= 0);
    close(fd);
}

/* Reads the rest of the stream, counting each name in seen[]. */
static int drain(DIR *d)
{
    struct dirent *e;
    int n = 0;
    errno = 0;
    while ((e = readdir(d))) {
        int i = index_of(e->d_name);
        if (i >= 0 && i < 2 * N)
            seen[i]++;
        n++;
    }
    CHECK_INT(errno, 0);
    return n;
}

int main(void)
{
    /* tell[i]: the position before entry i; tell[N + 2] is the end. */
    static long tell[N + 3];
    static char names[N + 2][16];
    snprintf(dir, sizeof dir, "/tmp/vela-dir-%d", (int)getpid());
    CHECK_INT(mkdir(dir, 0700), 0);
    CHECK_INT(chdir(dir), 0);
    for (int i = 0; i < N; i++)
        make(i);

    /* Every entry exactly once, with ".", "..", and its type. */
    DIR *d = opendir(".");
    CHECK(d != NULL);
    CHECK(dirfd(d) >= 0);
    CHECK((fcntl(dirfd(d), F_GETFD) & FD_CLOEXEC) != 0);
    int count = 0, dots = 0;
    struct dirent *e;
    tell[0] = telldir(d);
    while ((e = readdir(d))) {
        if (!strcmp(e->d_name, ".") || !strcmp(e->d_name, ".."))
            dots++;
        else {
            int i = index_of(e->d_name);
            CHECK(i >= 0 && i < N);
            if (i >= 0 && i < N)
                seen[i]++;
            CHECK_INT(e->d_type, DT_REG);
        }
        if (count < N + 2)
            snprintf(names[count], sizeof names[count], "%s", e->d_name);
        count++;
        if (count <= N + 2)
            tell[count] = telldir(d);
    }
    CHECK_INT(count, N + 2);
    CHECK_INT(dots, 2);
    for (int i = 0; i < N; i++) {
        CASE_AT(i);
        CHECK_INT(seen[i], 1);
    }
    CASE_AT(-1);
    /* telldir never gives -1, and asking twice gives the same value. */
    for (int i = 0; i <= N + 2; i++)
        CHECK(tell[i] != -1);
    CHECK_INT(telldir(d), tell[N + 2]);

    /* seekdir to each remembered place, out of order: the next entry is
     * the one that followed it. */
    for (int k = 0; k < 400; k++) {
        int i = (int)((k * 7919L) % (N + 2));
        CASE_AT(i);
        seekdir(d, tell[i]);
        CHECK_INT(telldir(d), tell[i]);
        e = readdir(d);
        CHECK(e != NULL);
        if (e)
            CHECK_STR(e->d_name, names[i]);
    }
    CASE_AT(-1);
    /* The end stays the end. */
    seekdir(d, tell[N + 2]);
    errno = 0;
    CHECK_PTR(readdir(d), NULL);
    CHECK_INT(errno, 0);

    /* rewinddir, then readdir_r over the whole stream. */
    rewinddir(d);
    struct dirent ent, *res;
    int n = 0;
    while (readdir_r(d, &ent, &res) == 0 && res) {
        CHECK_PTR(res, &ent);
        if (n < N + 2)
            CHECK_STR(ent.d_name, names[n]);
        n++;
    }
    CHECK_INT(n, N + 2);
    closedir(d);

    /* Change the directory half-way through: each entry neither added
     * nor removed is still returned exactly once. */
    memset(seen, 0, sizeof seen);
    d = opendir(".");
    for (int i = 0; i < N / 2 && (e = readdir(d)); i++) {
        int k = index_of(e->d_name);
        if (k >= 0)
            seen[k]++;
    }
    char name[32];
    for (int i = 0; i < N; i += 3) {
        snprintf(name, sizeof name, "f%d", i);
        CHECK_INT(unlink(name), 0);
    }
    for (int i = N; i < N + 500; i++)
        make(i);
    drain(d);
    for (int i = 0; i < N; i++) {
        CASE_AT(i);
        if (i % 3)
            CHECK_INT(seen[i], 1);
        else
            CHECK(seen[i] <= 1);
    }
    for (int i = N; i < N + 500; i++) {
        CASE_AT(i);
        CHECK(seen[i] <= 1);
    }
    CASE_AT(-1);
    closedir(d);

    /* A directory removed while open has simply ended: null, errno as it
     * was. */
    CHECK_INT(mkdir("gone", 0700), 0);
    d = opendir("gone");
    CHECK(d != NULL);
    CHECK_INT(rmdir("gone"), 0);
    errno = EDOM;
    CHECK_PTR(readdir(d), NULL);
    CHECK_INT(errno, EDOM);
    CHECK_INT(closedir(d), 0);

    /* fdopendir: a file is not a directory, an O_PATH descriptor cannot be
     * read, a bad descriptor is bad; a good one becomes close-on-exec and
     * reads from where the descriptor is. */
    int fd = open("f1", O_RDONLY);
    errno = 0;
    CHECK_PTR(fdopendir(fd), NULL);
    CHECK_INT(errno, ENOTDIR);
    close(fd);
    fd = open(".", O_PATH | O_DIRECTORY);
    errno = 0;
    CHECK_PTR(fdopendir(fd), NULL);
    CHECK_INT(errno, EBADF);
    close(fd);
    errno = 0;
    CHECK_PTR(fdopendir(-1), NULL);
    CHECK_INT(errno, EBADF);
    fd = open(".", O_RDONLY | O_DIRECTORY);
    d = fdopendir(fd);
    CHECK(d != NULL);
    CHECK_INT(dirfd(d), fd);
    CHECK((fcntl(fd, F_GETFD) & FD_CLOEXEC) != 0);
    CHECK(readdir(d) != NULL);
    CHECK_INT(closedir(d), 0);
    errno = 0;
    CHECK_INT(fcntl(fd, F_GETFD), -1);   /* closedir closed it */
    CHECK_INT(errno, EBADF);

    /* opendir errors. */
    errno = 0;
    CHECK_PTR(opendir("f1"), NULL);
    CHECK_INT(errno, ENOTDIR);
    errno = 0;
    CHECK_PTR(opendir("missing"), NULL);
    CHECK_INT(errno, ENOENT);

    /* getdents and posix_getdents read the kernel's records. */
    fd = open(".", O_RDONLY | O_DIRECTORY);
    char buf[1024];
    int got = getdents(fd, (struct dirent *)buf, sizeof buf);
    CHECK(got > 0);
    errno = 0;
    CHECK_INT(posix_getdents(fd, buf, sizeof buf, 1), -1);
    CHECK_INT(errno, EOPNOTSUPP);
    CHECK(posix_getdents(fd, buf, sizeof buf, 0) > 0);
    close(fd);

    /* Clean up. */
    d = opendir(".");
    while ((e = readdir(d)))
        if (e->d_name[0] == 'f')
            unlink(e->d_name);
    closedir(d);
    chdir("/");
    CHECK_INT(rmdir(dir), 0);
    return check_done();
}
