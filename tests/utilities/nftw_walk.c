/* nftw behaviour the peer does not share or a privileged user cannot see:
 * FTW_CHDIR puts each object's directory in place (the object is reachable
 * by its base name) and restores the starting directory, also past the
 * descriptor limit; a followed link back to an ancestor is reported but
 * not descended; an unreadable directory is reported as FTW_DNR and not
 * descended, and an entry of a directory that can be read but not searched
 * as FTW_NS (this part needs an unprivileged user, so in the qemu-user
 * modes, which run as root, it is skipped with that reason).
 * vela-test: kernel-user=1000
 * vela-test: cflags=-fno-builtin */
#include "../lib/check.h"
#include <errno.h>
#include <fcntl.h>
#include <ftw.h>
#include <limits.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

static int faults, calls, baseline_fd, most_fds;
static int in_place(const char *path, const struct stat *st, int type, struct FTW *f)
{
    struct stat here;
    calls++;
    int r = type == FTW_SL || type == FTW_SLN ? lstat(path + f->base, &here) : stat(path + f->base, &here);
    if (r != 0 || here.st_ino != st->st_ino)
        faults++;
    int probe = dup(0);
    close(probe);
    if (probe - baseline_fd > most_fds)
        most_fds = probe - baseline_fd;
    return 0;
}

static int up_reports, deepest, dnr, inside_locked, ns;
static int survey(const char *path, const struct stat *st, int type, struct FTW *f)
{
    (void)st;
    if (strstr(path, "/up"))
        up_reports++;
    if (f->level > deepest)
        deepest = f->level;
    if (strcmp(path + f->base, "locked") == 0 && type == FTW_DNR)
        dnr++;
    if (strstr(path, "locked/"))
        inside_locked++;
    if (strcmp(path, "t/searchless/inner") == 0 && type == FTW_NS)
        ns++;
    return 0;
}

static int remove_fn(const char *path, const struct stat *st, int type, struct FTW *f)
{
    (void)st; (void)type; (void)f;
    return remove(path) ? errno : 0;
}

int main(void)
{
    char top[] = "/tmp/nftw-walk-XXXXXX";
    if (!mkdtemp(top) || chdir(top) != 0) {
        perror("mkdtemp");
        return 1;
    }
    char chain[PATH_MAX] = "t";
    CHECK_INT(mkdir(chain, 0755), 0);
    for (int i = 0; i < 12; i++) {
        strcat(chain, "/d");
        CHECK_INT(mkdir(chain, 0755), 0);
        char f[PATH_MAX];
        snprintf(f, sizeof f, "%s/../f%d", chain, i);
        close(open(f, O_WRONLY | O_CREAT, 0644));
    }
    CHECK_INT(symlink("f0", "t/ln"), 0);
    baseline_fd = dup(0);
    close(baseline_fd);

    char before[PATH_MAX], now[PATH_MAX];
    CHECK(getcwd(before, sizeof before) != NULL);
    const struct { const char *start; int limit, flags; } cases[] = {
        {"t", 8, FTW_CHDIR}, {"t", 8, FTW_CHDIR | FTW_DEPTH}, {"t", 2, FTW_CHDIR | FTW_PHYS},
        {"t/d/d", 1, FTW_CHDIR | FTW_DEPTH}, {"t/ln", 1, FTW_CHDIR}, {top, 3, FTW_CHDIR},
    };
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; i++) {
        CASE_AT(i);
        faults = calls = most_fds = 0;
        CHECK_INT(nftw(cases[i].start, in_place, cases[i].limit, cases[i].flags), 0);
        CHECK_INT(faults, 0);
        CHECK(calls > 0);
        CHECK(most_fds <= cases[i].limit + 1); /* + the starting directory */
        CHECK(getcwd(now, sizeof now) != NULL);
        CHECK_STR(now, before);
    }
    check_case = -1;

    /* A link to an ancestor, followed: reported once, not descended. */
    CHECK_INT(symlink("..", "t/d/up"), 0);
    up_reports = deepest = 0;
    CHECK_INT(nftw("t", survey, 8, 0), 0);
    CHECK_INT(up_reports, 1);
    CHECK_INT(deepest, 12);
    CHECK_INT(unlink("t/d/up"), 0);

    /* An unreadable directory. */
    CHECK_INT(mkdir("t/locked", 0755), 0);
    close(open("t/locked/inner", O_WRONLY | O_CREAT, 0644));
    CHECK_INT(chmod("t/locked", 0), 0);
    /* Readable but not searchable: names without status. */
    CHECK_INT(mkdir("t/searchless", 0755), 0);
    close(open("t/searchless/inner", O_WRONLY | O_CREAT, 0644));
    CHECK_INT(chmod("t/searchless", 0644), 0);
    int probe = open("t/locked", O_RDONLY | O_DIRECTORY);
    int privileged = probe >= 0;
    if (probe >= 0)
        close(probe);
    if (!privileged) {
        static const int flag_sets[] = {0, FTW_DEPTH, FTW_PHYS};
        for (size_t i = 0; i < 3; i++) {
            CASE_AT(i);
            dnr = inside_locked = ns = 0;
            CHECK_INT(nftw("t", survey, 4, flag_sets[i]), 0);
            CHECK_INT(dnr, 1);
            CHECK_INT(inside_locked, 0);
            CHECK_INT(ns, 1);
        }
        check_case = -1;
    }
    CHECK_INT(chmod("t/locked", 0755), 0);
    CHECK_INT(chmod("t/searchless", 0755), 0);

    CHECK_INT(nftw("t", remove_fn, 4, FTW_DEPTH | FTW_PHYS), 0);
    CHECK_INT(chdir("/"), 0);
    CHECK_INT(rmdir(top), 0);
    if (privileged && check_failures == 0)
        SKIP("the unreadable and unsearchable directory parts need an unprivileged user (run as root here)");
    return check_done();
}
