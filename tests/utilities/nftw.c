/* nftw and ftw over a fixture tree made in a fresh temporary directory:
 * files, a subtree, a link to a file, a dangling link.  Every flag
 * combination prints what the callback saw (sorted, since directory order
 * is the file system's), compared with the peer; the order rules are
 * checked by hand: FTW_DEPTH reports a directory after its contents, and
 * without it before them.  Then a chain of directories much deeper than
 * the descriptor limit is walked whole while never holding more
 * descriptors than the limit, and a non-zero callback result ends the walk
 * at once and is returned.  The fixture is removed with a FTW_DEPTH walk.
 * vela-test: diff
 * vela-test: cflags=-fno-builtin */
#include "../lib/check.h"
#include <errno.h>
#include <fcntl.h>
#include <ftw.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#define MAX_SEEN 256
static char seen[MAX_SEEN][96];
static int nseen;

static int by_name(const void *a, const void *b) { return strcmp(a, b); }

static const char *type_name(int type)
{
    switch (type) {
    case FTW_F: return "F";
    case FTW_D: return "D";
    case FTW_DNR: return "DNR";
    case FTW_NS: return "NS";
    case FTW_SL: return "SL";
    case FTW_DP: return "DP";
    case FTW_SLN: return "SLN";
    }
    return "?";
}

static int record(const char *path, const struct stat *st, int type, struct FTW *f)
{
    if (nseen < MAX_SEEN)
        snprintf(seen[nseen++], sizeof seen[0], "%s %s level=%d base=%s size=%lld", path, type_name(type),
                 f->level, path + f->base, type == FTW_F ? (long long)st->st_size : -1LL);
    return 0;
}

static int position(const char *path)
{
    size_t n = strlen(path);
    for (int i = 0; i < nseen; i++)
        if (strncmp(seen[i], path, n) == 0 && seen[i][n] == ' ')
            return i;
    return -1;
}

static void walk_and_print(const char *path, int flags)
{
    nseen = 0;
    int r = nftw(path, record, 8, flags);
    printf("nftw(%s, flags=%d) = %d\n", path, flags, r);
    /* Order: a directory before (or with FTW_DEPTH after) its entries. */
    char d[64], in[64];
    snprintf(d, sizeof d, "%s/sub", path);
    snprintf(in, sizeof in, "%s/sub/deeper/leaf", path);
    int dir = position(d), inner = position(in);
    CHECK(dir >= 0 && inner >= 0);
    CHECK((flags & FTW_DEPTH) ? dir > inner : dir < inner);
    qsort(seen, nseen, sizeof seen[0], by_name);
    for (int i = 0; i < nseen; i++)
        printf("  %s\n", seen[i]);
}

static int plain_calls;
static int plain(const char *path, const struct stat *st, int type)
{
    (void)st;
    plain_calls++;
    printf("  ftw %s %s\n", path, type_name(type));
    return 0;
}

static void make_fixture(void)
{
    CHECK_INT(mkdir("t", 0755), 0);
    CHECK_INT(mkdir("t/sub", 0755), 0);
    CHECK_INT(mkdir("t/sub/deeper", 0755), 0);
    int fd = open("t/file", O_WRONLY | O_CREAT, 0644);
    CHECK_INT(write(fd, "12345", 5), 5);
    close(fd);
    fd = open("t/sub/deeper/leaf", O_WRONLY | O_CREAT, 0644);
    close(fd);
    CHECK_INT(symlink("file", "t/link"), 0);
    CHECK_INT(symlink("nowhere", "t/dangling"), 0);
}

/* --- descriptor limit --- */
#define CHAIN 40
static int baseline_fd, most_fds, deepest;

static int count_fds(const char *path, const struct stat *st, int type, struct FTW *f)
{
    (void)path; (void)st; (void)type;
    int probe = dup(0); /* the lowest free descriptor */
    close(probe);
    if (probe - baseline_fd > most_fds)
        most_fds = probe - baseline_fd;
    if (f->level > deepest)
        deepest = f->level;
    return 0;
}

/* --- early return --- */
static int calls;
static int stop_at_third(const char *path, const struct stat *st, int type, struct FTW *f)
{
    (void)path; (void)st; (void)type; (void)f;
    return ++calls == 3 ? 42 : 0;
}



static int remove_fn(const char *path, const struct stat *st, int type, struct FTW *f)
{
    (void)st; (void)type; (void)f;
    return remove(path) ? errno : 0;
}

int main(void)
{
    char top[] = "/tmp/nftw-XXXXXX";
    if (!mkdtemp(top) || chdir(top) != 0) {
        perror("mkdtemp");
        return 1;
    }
    make_fixture();
    static const int flag_sets[] = {0, FTW_PHYS, FTW_DEPTH, FTW_PHYS | FTW_DEPTH, FTW_MOUNT | FTW_PHYS};
    for (size_t i = 0; i < sizeof flag_sets / sizeof flag_sets[0]; i++)
        walk_and_print("t", flag_sets[i]);

    plain_calls = 0;
    CHECK_INT(ftw("t/sub", plain, 4), 0);
    CHECK_INT(plain_calls, 3);

    /* The start itself: a file, a dangling link followed, a missing path. */
    nseen = 0;
    CHECK_INT(nftw("t/file", record, 1, 0), 0);
    CHECK_INT(nftw("t/dangling", record, 1, 0), 0);
    CHECK_INT(nftw("t/dangling", record, 1, FTW_PHYS), 0);
    errno = 0;
    CHECK_INT(nftw("t/missing", record, 1, 0), -1);
    CHECK_INT(errno, ENOENT);
    for (int i = 0; i < nseen; i++)
        printf("start: %s\n", seen[i]);

    /* A chain of CHAIN directories walked with 3 descriptors. */
    char chain[PATH_MAX] = "c";
    CHECK_INT(mkdir(chain, 0755), 0);
    for (int i = 1; i < CHAIN; i++) {
        strcat(chain, "/d");
        CHECK_INT(mkdir(chain, 0755), 0);
        if (i % 7 == 0) { /* siblings after the deep part, read from memory */
            char f[PATH_MAX];
            snprintf(f, sizeof f, "%s/../s%d", chain, i);
            close(open(f, O_WRONLY | O_CREAT, 0644));
        }
    }
    baseline_fd = dup(0);
    close(baseline_fd);
    static const int limits[] = {1, 2, 3, 64};
    for (size_t i = 0; i < sizeof limits / sizeof limits[0]; i++) {
        CASE_AT(i);
        most_fds = deepest = 0;
        nseen = 0;
        CHECK_INT(nftw("c", count_fds, limits[i], FTW_PHYS), 0);
        CHECK_INT(deepest, CHAIN - 1);
        CHECK(most_fds <= limits[i]);
    }
    check_case = -1;
    int after = dup(0);
    close(after);
    CHECK_INT(after, baseline_fd); /* nothing leaked */
    CHECK_INT(nftw("c", count_fds, 0, 0), 0);

    /* A non-zero result ends the walk at once, pre- and post-order, with
     * few descriptors and with many. */
    static const int stop_flags[][2] = {{0, 8}, {FTW_DEPTH, 8}, {FTW_PHYS, 1}, {FTW_DEPTH, 1}};
    for (size_t i = 0; i < 4; i++) {
        CASE_AT(i);
        calls = 0;
        CHECK_INT(nftw("c", stop_at_third, stop_flags[i][1], stop_flags[i][0]), 42);
        CHECK_INT(calls, 3);
    }
    check_case = -1;
    after = dup(0);
    close(after);
    CHECK_INT(after, baseline_fd);

    /* Paths too long for the buffer. */
    static char huge[PATH_MAX + 8];
    memset(huge, 'a', sizeof huge - 1);
    errno = 0;
    CHECK_INT(nftw(huge, record, 4, 0), -1);
    CHECK_INT(errno, ENAMETOOLONG);

    /* Remove the fixture with the walker itself. */
    CHECK_INT(nftw("t", remove_fn, 4, FTW_DEPTH | FTW_PHYS), 0);
    CHECK_INT(nftw("c", remove_fn, 4, FTW_DEPTH | FTW_PHYS), 0);
    CHECK_INT(chdir("/"), 0);
    CHECK_INT(rmdir(top), 0);
    return check_done();
}
