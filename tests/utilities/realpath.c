/* realpath over a fixture tree made in a fresh temporary directory:
 * symbolic links relative and absolute, through directories and with
 * trailing slashes, a chain of 39 links (resolves) and 40 (ELOOP), a loop,
 * a dangling link, a file used as a directory, ".." after a link, a deep
 * relative path from a deep working directory, and the limits: the empty
 * path, a null one, and names of PATH_MAX bytes.
 * vela-test: cflags=-fno-builtin */
#include "../lib/check.h"
#include <errno.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

static char top[64], cwd_top[PATH_MAX];

static const char *at(const char *rel)
{
    static char b[PATH_MAX * 2];
    snprintf(b, sizeof b, "%s/%s", cwd_top, rel);
    return b;
}

static void expect(const char *path, const char *want)
{
    char out[PATH_MAX], full[PATH_MAX * 2];
    errno = 0;
    char *r = realpath(path, out);
    if (want && want[0] != '/') {
        snprintf(full, sizeof full, "%s%s%s", cwd_top, *want ? "/" : "", want);
        want = full;
    }
    CHECK_STR(r, want);
    if (!r) {
        check_put("  path: ");
        check_put(path);
        check_put("\n");
    }
}

static void expect_error(const char *path, int e)
{
    char out[PATH_MAX];
    errno = 0;
    CHECK(realpath(path, out) == NULL);
    CHECK_INT(errno, e);
}

int main(void)
{
    strcpy(top, "/tmp/realpathXXXXXX");
    CHECK(mkdtemp(top) != NULL);
    CHECK_INT(chdir(top), 0);
    /* The directory as the kernel names it (/tmp may itself be a link). */
    CHECK(getcwd(cwd_top, sizeof cwd_top) != NULL);

    CHECK_INT(mkdir("d", 0700), 0);
    CHECK_INT(mkdir("d/e", 0700), 0);
    FILE *f = fopen("d/e/file", "w");
    CHECK(f != NULL);
    fclose(f);
    CHECK_INT(symlink("d/e", "rel"), 0);          /* relative link */
    CHECK_INT(symlink(at("d"), "abs"), 0);        /* absolute link */
    CHECK_INT(symlink("e/", "d/slash"), 0);       /* link text ending in '/' */
    CHECK_INT(symlink("../..", "d/e/up"), 0);     /* relative to the link's directory */
    CHECK_INT(symlink("nowhere", "dangling"), 0);
    CHECK_INT(symlink("loop2", "loop1"), 0);
    CHECK_INT(symlink("loop1", "loop2"), 0);
    CHECK_INT(symlink("", "empty") == 0 || errno == ENOENT, 1);

    expect("d/e/file", "d/e/file");
    expect("./d//e/./file", "d/e/file");
    expect("rel/file", "d/e/file");
    expect("abs/e/file", "d/e/file");
    expect("d/slash/file", "d/e/file");
    expect("d/e/up", "");
    expect("rel/../e", "d/e");        /* ".." of a link's target, not of the link */
    expect("d/e/", "d/e");
    expect("rel/", "d/e");
    expect(at("abs/../d/e/../e"), "d/e");
    expect("/", "/");
    expect("//", "//");
    expect("///", "/");
    expect("/.", "/");
    expect("/..", "/");
    expect_error("dangling", ENOENT);
    expect_error("dangling/x", ENOENT);
    expect_error("loop1", ELOOP);
    expect_error("d/e/file/", ENOTDIR);
    expect_error("d/e/file/..", ENOTDIR);
    expect_error("", ENOENT);
    errno = 0;
    CHECK(realpath(NULL, NULL) == NULL);
    CHECK_INT(errno, EINVAL);

    /* Chains: l1 -> d, l2 -> l1, ... 39 links resolve, 40 do not. */
    char name[16], target[16];
    CHECK_INT(symlink("d", "l1"), 0);
    for (int i = 2; i <= 40; i++) {
        snprintf(name, sizeof name, "l%d", i);
        snprintf(target, sizeof target, "l%d", i - 1);
        CHECK_INT(symlink(target, name), 0);
    }
    expect("l38", "d");
    expect("l39", "d");
    expect_error("l40", ELOOP);

    /* A null buffer: the result is allocated. */
    char *m = realpath("rel", NULL);
    char want[PATH_MAX * 2];
    snprintf(want, sizeof want, "%s/d/e", cwd_top);
    CHECK_STR(m, want);
    free(m);

    /* Deep relative paths from a deep working directory. */
    CHECK_INT(chdir("d/e"), 0);
    char deep[64] = "";
    for (int i = 0; i < 12; i++) {
        snprintf(name, sizeof name, "n%d", i);
        CHECK_INT(mkdir(name, 0700), 0);
        CHECK_INT(chdir(name), 0);
        strcat(deep, i ? "/" : "");
        strcat(deep, name);
    }
    char rel[256] = "";
    for (int i = 0; i < 14; i++)
        strcat(rel, "../");
    strcat(rel, "rel/file");
    expect(rel, "d/e/file");
    char back[256];
    snprintf(back, sizeof back, "../../%s/../../n10/n11", "n11");
    expect("../../n10/../n10/n11", "d/e/n0/n1/n2/n3/n4/n5/n6/n7/n8/n9/n10/n11");
    (void)deep;
    (void)back;

    /* Length limits: a path of PATH_MAX bytes, and a result that would be. */
    static char huge[PATH_MAX + 2];
    memset(huge, 'a', PATH_MAX);
    huge[PATH_MAX] = 0;
    expect_error(huge, ENAMETOOLONG);
    static char many[PATH_MAX];
    many[0] = 0;
    while (strlen(many) + 2 < PATH_MAX - 1)
        strcat(many, "./");
    strcat(many, ".");
    char out[PATH_MAX];
    CHECK(realpath(many, out) != NULL); /* "." components cost nothing */

    /* Remove the fixture. */
    CHECK_INT(chdir(cwd_top), 0);
    char p[PATH_MAX];
    for (int i = 11; i >= 0; i--) {
        strcpy(p, "d/e");
        for (int j = 0; j <= i; j++)
            snprintf(p + strlen(p), sizeof p - strlen(p), "/n%d", j);
        rmdir(p);
    }
    static const char *links[] = {"rel", "abs", "d/slash", "d/e/up", "dangling", "loop1", "loop2", "empty", "d/e/file"};
    for (unsigned i = 0; i < sizeof links / sizeof *links; i++)
        unlink(links[i]);
    for (int i = 1; i <= 40; i++) {
        snprintf(name, sizeof name, "l%d", i);
        unlink(name);
    }
    rmdir("d/e");
    rmdir("d");
    CHECK_INT(rmdir(cwd_top), 0);
    return check_done();
}
