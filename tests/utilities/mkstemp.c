/* The unique-name creators: template rules (EINVAL, the template left as
 * it was), the name's letters, the file's mode and open flags, distinct
 * names from many calls within one clock tick, suffixes, mkdtemp's mode,
 * mktemp's empty result, and the streams' tmpnam using the same letters.
 * vela-test: cflags=-fno-builtin */
#define _GNU_SOURCE
#include "../lib/check.h"
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

/* The mode of a path or descriptor, from the kernel's stat64 record (mode
 * after the 64-bit device and inode numbers); the library's stat family is
 * not needed for this. */
static unsigned mode_of(int fd, const char *path)
{
    unsigned long long rec[16];
    if (syscall(SYS_fstatat64, path ? AT_FDCWD : fd, path ? path : "", rec, path ? 0 : AT_EMPTY_PATH) != 0)
        return ~0u;
    return (unsigned)(rec[2] >> 32);
}

static int letters_ok(const char *six)
{
    for (int i = 0; i < 6; i++)
        if (!((six[i] >= 'A' && six[i] <= 'P') || (six[i] >= 'a' && six[i] <= 'p')))
            return 0;
    return 1;
}

#define MANY 200

int main(void)
{
    umask(0);
    static const struct {
        const char *t;
        int suffix;
    } bad[] = {{"/tmp/XXXXX", 0}, {"XXXXX", 0}, {"/tmp/aXXXXXXb", 0}, {"/tmp/XXXXXX.c", 1},
               {"/tmp/XXXXXX.c", 3}, {"/tmp/XXXXXX", -1}, {"", 0}, {"/tmp/XXXXXX", 7}};
    for (unsigned i = 0; i < sizeof bad / sizeof *bad; i++) {
        CASE_AT(i);
        char t[32];
        strcpy(t, bad[i].t);
        errno = 0;
        CHECK_INT(mkstemps(t, bad[i].suffix), -1);
        CHECK_INT(errno, EINVAL);
        CHECK_STR(t, bad[i].t);
    }
    CASE_AT(-1);

    static char names[MANY][32];
    for (int i = 0; i < MANY; i++) {
        strcpy(names[i], "/tmp/mkstemp_XXXXXX");
        int fd = mkstemp(names[i]);
        CHECK(fd >= 0);
        CHECK(letters_ok(names[i] + 13));
        CHECK_INT(mode_of(fd, NULL), S_IFREG | 0600);
        CHECK_INT(fcntl(fd, F_GETFL) & O_ACCMODE, O_RDWR);
        for (int j = 0; j < i; j++)
            if (!strcmp(names[i], names[j]))
                CHECK(!"distinct names");
        close(fd);
    }
    for (int i = 0; i < MANY; i++)
        CHECK_INT(unlink(names[i]), 0);

    /* Flags: the access mode given is replaced by read-write; others kept. */
    char t[] = "/tmp/mkostemps_XXXXXX.txt";
    int fd = mkostemps(t, 4, O_CLOEXEC | O_APPEND | O_WRONLY);
    CHECK(fd >= 0);
    CHECK_STR(t + strlen(t) - 4, ".txt");
    CHECK(letters_ok(t + strlen(t) - 10));
    CHECK(fcntl(fd, F_GETFD) & FD_CLOEXEC);
    CHECK_INT(fcntl(fd, F_GETFL) & (O_ACCMODE | O_APPEND), O_RDWR | O_APPEND);
    close(fd);
    unlink(t);

    char d[] = "/tmp/mkdtemp_XXXXXX";
    CHECK(mkdtemp(d) == d);
    CHECK_INT(mode_of(-1, d), S_IFDIR | 0700);
    /* A failure that is not EEXIST stops at once and restores the template. */
    char inside[64];
    snprintf(inside, sizeof inside, "%s/no/XXXXXX", d);
    char copy[64];
    strcpy(copy, inside);
    errno = 0;
    CHECK_INT(mkstemp(inside), -1);
    CHECK_INT(errno, ENOENT);
    CHECK_STR(inside, copy);
    CHECK(mkdtemp(inside) == NULL);
    CHECK_STR(inside, copy);
    CHECK_INT(rmdir(d), 0);

    char m[] = "/tmp/mktemp_XXXXXX";
    CHECK(mktemp(m) == m && letters_ok(m + 12));
    char mb[] = "/tmp/mktemp_XXXX";
    errno = 0;
    CHECK_STR(mktemp(mb), "");
    CHECK_INT(errno, EINVAL);

    char *tn = tmpnam(NULL);
    CHECK(tn && letters_ok(tn + strlen(tn) - 6));
    return check_done();
}
