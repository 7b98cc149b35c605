/* A dynamically linked program of the older ABI imports the large-file
 * names of the stat family (the names with "64" appended), which this
 * library does not define: the loader binds each to its plain name, the
 * 32-bit-time entry, which fills the 104-byte record such a program has.
 * The program is linked without a definition for them, as it was once
 * linked against a library that had them. */
// vela-test: dynamic-only
// vela-test: ldflags=-Wl,--unresolved-symbols=ignore-in-object-files
#include "check.h"
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>
#include <string.h>
#include <sys/stat.h>

#define OLD_STAT_BYTES 104

int old_stat64(const char *, void *) __asm__("stat64");
int old_lstat64(const char *, void *) __asm__("lstat64");
int old_fstat64(int, void *) __asm__("fstat64");
int old_fstatat64(int, const char *, void *, int) __asm__("fstatat64");
int old_xstat64(int, const char *, void *) __asm__("__xstat64");
int old_lxstat64(int, const char *, void *) __asm__("__lxstat64");
int old_fxstat64(int, int, void *) __asm__("__fxstat64");
int old_fxstatat64(int, int, const char *, void *, int) __asm__("__fxstatat64");

int main(void)
{
    char path[64];
    snprintf(path, sizeof path, "/tmp/vela-time32-imports-%d", (int)getpid());
    int fd = open(path, O_CREAT | O_RDWR | O_TRUNC, 0600);
    CHECK(fd >= 0);
    struct stat want;
    memset(&want, 0, sizeof want);
    CHECK_INT(stat(path, &want), 0);
    for (int form = 0; form < 8; form++) {
        CASE_AT(form);
        unsigned char buf[sizeof(struct stat)];
        memset(buf, 0xa5, sizeof buf);
        int r = -2;
        switch (form) {
        case 0: r = old_stat64(path, buf); break;
        case 1: r = old_lstat64(path, buf); break;
        case 2: r = old_fstat64(fd, buf); break;
        case 3: r = old_fstatat64(AT_FDCWD, path, buf, 0); break;
        case 4: r = old_xstat64(3, path, buf); break;
        case 5: r = old_lxstat64(3, path, buf); break;
        case 6: r = old_fxstat64(3, fd, buf); break;
        case 7: r = old_fxstatat64(3, AT_FDCWD, path, buf, 0); break;
        }
        CHECK_INT(r, 0);
        CHECK_MEM(buf, &want, OLD_STAT_BYTES);
        CHECK_INT(buf[OLD_STAT_BYTES], 0xa5);
        CHECK_INT(buf[sizeof buf - 1], 0xa5);
    }
    close(fd);
    unlink(path);
    return check_done();
}
