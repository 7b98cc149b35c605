/* dirname and the two basenames over a table of paths, and
 * get_current_dir_name with and without a PWD that names the directory.
 * vela-test: cflags=-fno-builtin */
#define _GNU_SOURCE
#include "../lib/check.h"
#include <libgen.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

/* basename from <libgen.h> is a macro for the POSIX one; the GNU one
 * of <string.h> is reached through the parenthesised name. */
static const struct {
    const char *path, *dir, *base, *gnu;
} cases[] = {
    {"/usr/lib", "/usr", "lib", "lib"},
    {"/usr/lib/", "/usr", "lib", ""},
    {"/usr/", "/", "usr", ""},
    {"usr", ".", "usr", "usr"},
    {"usr/", ".", "usr", ""},
    {"/", "/", "/", ""},
    {"//", "/", "/", ""},
    {"///", "/", "/", ""},
    {"a//b//", "a", "b", ""},
    {"//a", "/", "a", "a"},
    {".", ".", ".", "."},
    {"..", ".", "..", ".."},
    {"", ".", ".", ""},
};

int main(void)
{
    for (unsigned i = 0; i < sizeof cases / sizeof *cases; i++) {
        CASE_AT(i);
        char a[32], b[32];
        strcpy(a, cases[i].path);
        strcpy(b, cases[i].path);
        CHECK_STR(dirname(a), cases[i].dir);
        CHECK_STR(basename(b), cases[i].base);
        CHECK_STR((basename)(cases[i].path), cases[i].gnu); /* a read-only string: not written */
    }
    CASE_AT(-1);
    CHECK_STR(dirname(NULL), ".");
    CHECK_STR(__xpg_basename(NULL), ".");

    char *cwd = getcwd(NULL, 0);
    CHECK(cwd != NULL);
    setenv("PWD", cwd, 1);
    char *g = get_current_dir_name();
    CHECK_STR(g, cwd);
    free(g);
    /* A PWD naming another directory is not believed. */
    setenv("PWD", "/", 1);
    g = get_current_dir_name();
    CHECK_STR(g, strcmp(cwd, "/") ? cwd : "/");
    free(g);
    unsetenv("PWD");
    g = get_current_dir_name();
    CHECK_STR(g, cwd);
    free(g);

    /* Entered through a symbolic link: PWD's name survives. */
    char dir[] = "/tmp/cwdnameXXXXXX", link[64];
    CHECK(mkdtemp(dir) != NULL);
    snprintf(link, sizeof link, "%s.link", dir);
    CHECK_INT(symlink(dir, link), 0);
    CHECK_INT(chdir(link), 0);
    setenv("PWD", link, 1);
    g = get_current_dir_name();
    CHECK_STR(g, link);
    free(g);
    CHECK_INT(chdir(cwd), 0);
    unlink(link);
    rmdir(dir);
    free(cwd);
    return check_done();
}
