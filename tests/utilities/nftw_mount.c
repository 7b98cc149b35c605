/* FTW_MOUNT keeps the walk on the starting file system: below /dev, the
 * separately mounted /dev/pts (or /dev/shm) is reported without the flag
 * and neither it nor anything in it with the flag; the peer agrees.
 * vela-test: diff
 * vela-test: cflags=-fno-builtin */
#include "../lib/check.h"
#include <ftw.h>
#include <string.h>
#include <sys/stat.h>

static const char *mount_point;
static int at_mount, below_mount, others;

static int survey(const char *path, const struct stat *st, int type, struct FTW *f)
{
    (void)st; (void)type; (void)f;
    size_t n = strlen(mount_point);
    if (strcmp(path, mount_point) == 0)
        at_mount++;
    else if (strncmp(path, mount_point, n) == 0 && path[n] == '/')
        below_mount++;
    else
        others++;
    return 0;
}

int main(void)
{
    static const char *candidates[] = {"/dev/pts", "/dev/shm", "/dev/mqueue"};
    struct stat dev, st;
    if (stat("/dev", &dev) != 0)
        SKIP("no /dev");
    for (size_t i = 0; i < 3 && !mount_point; i++)
        if (lstat(candidates[i], &st) == 0 && S_ISDIR(st.st_mode) && st.st_dev != dev.st_dev)
            mount_point = candidates[i];
    if (!mount_point)
        SKIP("nothing below /dev is a file system of its own here");
    at_mount = below_mount = others = 0;
    CHECK_INT(nftw("/dev", survey, 8, FTW_PHYS), 0);
    CHECK_INT(at_mount, 1);
    CHECK(others > 0);
    at_mount = below_mount = others = 0;
    CHECK_INT(nftw("/dev", survey, 8, FTW_PHYS | FTW_MOUNT), 0);
    CHECK_INT(at_mount, 0);
    CHECK_INT(below_mount, 0);
    CHECK(others > 0);
    return check_done();
}
