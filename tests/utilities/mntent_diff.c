/* The mount table against the peer, on what both formats share: lines
 * with \040, \011, \012, \134 and \\ escapes, comments, blank lines, short
 * lines and missing numbers read with getmntent, and entries with
 * awkward bytes written with addmntent and read back; hasmntopt.
 * vela-test: diff
 * vela-test: cflags=-fno-builtin */
#include "../lib/check.h"
#include <mntent.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static const char fixture[] =
    "# comment\n"
    "/dev/sda1 /mnt/with\\040space ext4 rw,noatime 0 2\n"
    "\n"
    "tab\\011in\t/new\\012line  vfat\tdefaults\t1\n"
    "back\\134slash /a\\\\b nfs ro 3 4\n"
    "three fields here\n"
    "proc /proc proc defaults\n"
    "  # indented\n"
    "last /mnt/last tmpfs size=1m 5 6\n";

static void show(const struct mntent *m)
{
    printf("[%s] [%s] [%s] [%s] %d %d\n", m->mnt_fsname, m->mnt_dir, m->mnt_type, m->mnt_opts, m->mnt_freq,
           m->mnt_passno);
}

int main(void)
{
    FILE *f = fmemopen((void *)fixture, sizeof fixture - 1, "r");
    struct mntent *e;
    while ((e = getmntent(f)) != NULL)
        show(e);
    fclose(f);

    char path[] = "/tmp/mntent-diff-XXXXXX";
    close(mkstemp(path));
    f = setmntent(path, "w+");
    static const struct mntent out[] = {
        {"//server/share name", "/mnt/my files", "cifs", "user=a b,ro", 0, 0},
        {"tab\there", "/new\nline", "back\\slash", "x", 12, 34},
    };
    for (int i = 0; i < 2; i++)
        printf("addmntent: %d\n", addmntent(f, &out[i]));
    rewind(f);
    while ((e = getmntent(f)) != NULL) {
        show(e);
        printf("hasmntopt(ro): %s\n", hasmntopt(e, "ro") ? hasmntopt(e, "ro") : "(null)");
    }
    endmntent(f);
    unlink(path);
    return check_done();
}
