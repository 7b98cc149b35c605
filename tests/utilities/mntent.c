/* The mount table: a fixture file read with getmntent_r and getmntent
 * (escapes, comments, blank and short lines, missing numbers, a line too
 * long for the caller's buffer, a last line without its newline), then a
 * round trip of awkward fields through addmntent, and hasmntopt.
 * vela-test: cflags=-fno-builtin */
#include "../lib/check.h"
#include <errno.h>
#include <mntent.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static const char fixture[] =
    "# device mount-point type options\n"
    "/dev/sda1 /mnt/with\\040space ext4 rw,noatime 0 2\n"
    "\n"
    "   \t \n"
    "lonely\n"
    "a\\\\b\t/x\\9\tt\to 1\n"
    "three fields here\n"
    "  # indented comment\n"
    "zero\\0byte \\101\\1010 \\ end 7 -3\n"
    "long-device-name-that-does-not-fit-in-the-buffer /mnt/long xfs defaults 0 0\n"
    "after /mnt/after tmpfs size=1m 0 0\n"
    "last /mnt/last proc defaults 4 5"; /* no newline at the end */

struct want {
    const char *fsname, *dir, *type, *opts;
    int freq, passno;
};

static const struct want entries[] = {
    {"/dev/sda1", "/mnt/with space", "ext4", "rw,noatime", 0, 2},
    {"a\\b", "/x\\9", "t", "o", 1, 0},
    {"three", "fields", "here", "", 0, 0},
    {"zero\\0byte", "AA0", "\\", "end", 7, -3},
    {NULL, NULL, NULL, NULL, 0, 0}, /* ERANGE for the long line */
    {"after", "/mnt/after", "tmpfs", "size=1m", 0, 0},
    {"last", "/mnt/last", "proc", "defaults", 4, 5},
};

static void check_entry(const struct mntent *m, const struct want *w)
{
    CHECK_STR(m->mnt_fsname, w->fsname);
    CHECK_STR(m->mnt_dir, w->dir);
    CHECK_STR(m->mnt_type, w->type);
    CHECK_STR(m->mnt_opts, w->opts);
    CHECK_INT(m->mnt_freq, w->freq);
    CHECK_INT(m->mnt_passno, w->passno);
}

int main(void)
{
    char path[] = "/tmp/mntent-XXXXXX";
    int fd = mkstemp(path);
    CHECK(fd >= 0);
    CHECK_INT(write(fd, fixture, sizeof fixture - 1), (long long)(sizeof fixture - 1));
    close(fd);

    /* getmntent_r with a 60-byte buffer. */
    FILE *f = setmntent(path, "r");
    CHECK(f != NULL);
    struct mntent m;
    char buf[60];
    for (size_t i = 0; i < sizeof entries / sizeof entries[0]; i++) {
        CASE_AT(i);
        errno = 0;
        struct mntent *r = getmntent_r(f, &m, buf, sizeof buf);
        if (!entries[i].fsname) {
            CHECK(r == NULL);
            CHECK_INT(errno, ERANGE);
            continue;
        }
        CHECK(r == &m);
        if (r)
            check_entry(r, &entries[i]);
    }
    check_case = -1;
    CHECK(getmntent_r(f, &m, buf, sizeof buf) == NULL);
    CHECK_INT(endmntent(f), 1);
    CHECK_INT(endmntent(NULL), 1);

    /* getmntent grows its own buffer: the long line reads whole. */
    f = setmntent(path, "r");
    size_t n = 0;
    struct mntent *e;
    while ((e = getmntent(f)) != NULL) {
        if (n == 4)
            CHECK_STR(e->mnt_fsname, "long-device-name-that-does-not-fit-in-the-buffer");
        else if (n < sizeof entries / sizeof entries[0])
            check_entry(e, &entries[n]);
        n++;
    }
    CHECK_INT(n, sizeof entries / sizeof entries[0]);
    endmntent(f);

    /* Round trip: blanks, a tab, a newline and backslashes in fields. */
    f = setmntent(path, "w+");
    CHECK(f != NULL);
    static const struct mntent out[] = {
        {"//server/share name", "/mnt/my files", "cifs", "user=a b,ro", 0, 0},
        {"tab\there", "/new\nline", "back\\slash", "\\040literal", 12, 34},
        {"plain", "/", "ext4", "defaults", 1, 1},
    };
    for (size_t i = 0; i < 3; i++)
        CHECK_INT(addmntent(f, &out[i]), 0);
    rewind(f);
    for (size_t i = 0; i < 3; i++) {
        CASE_AT(i);
        e = getmntent(f);
        CHECK(e != NULL);
        if (!e)
            break;
        struct want w = {out[i].mnt_fsname, out[i].mnt_dir, out[i].mnt_type, out[i].mnt_opts,
                         out[i].mnt_freq, out[i].mnt_passno};
        check_entry(e, &w);
    }
    check_case = -1;
    CHECK(getmntent(f) == NULL);
    endmntent(f);

    /* hasmntopt is a substring search of the options. */
    struct mntent h = {"d", "/", "t", "rw,noatime,user_xattr", 0, 0};
    CHECK_STR(hasmntopt(&h, "noatime"), "noatime,user_xattr");
    CHECK_STR(hasmntopt(&h, "rw"), h.mnt_opts);
    CHECK_STR(hasmntopt(&h, "xattr"), "xattr");
    CHECK(hasmntopt(&h, "ro") == NULL);

    /* addmntent on a read-only stream fails. */
    f = setmntent(path, "r");
    CHECK_INT(addmntent(f, &out[2]) == 0 && fflush(f) == 0, 0);
    endmntent(f);
    unlink(path);
    return check_done();
}
