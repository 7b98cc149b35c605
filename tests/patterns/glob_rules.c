/* glob where the peer cannot be the judge, or decides otherwise:
 *   - tildes of named users and of the caller without HOME, from the
 *     fixture passwd file (the static peer cannot read accounts here);
 *     an unknown user is GLOB_NOMATCH, also with GLOB_TILDE alone;
 *   - globfree empties the record (the peer leaves gl_pathc);
 *   - GLOB_MARK on "*\/" adds no second slash (the peer gives "d//");
 *   - GLOB_PERIOD lets wildcards take hidden names in every component
 *     (the peer skips hidden directories on the way down);
 *   - "a.c/" names no file (the peer returns "a.c");
 *   - GLOB_ONLYDIR leaves out files, also a literal one;
 *   - the error function and GLOB_ERR on a missing directory;
 *   - a pattern longer than a path, and a component longer than a name.
 * vela-test: prefix=accounts
 * vela-test: cflags=-fno-builtin */
#include "check.h"
#include <dirent.h>
#include <errno.h>
#include <glob.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

/* The names of one glob, joined by spaces, or "=STATUS" on failure. */
static const char *run(const char *pat, int flags)
{
    static char out[8192];
    glob_t g;
    int r = glob(pat, flags, NULL, &g);
    if (r) {
        snprintf(out, sizeof out, "=%d", r);
        if (r != GLOB_NOMATCH)
            globfree(&g);
        return out;
    }
    out[0] = 0;
    for (size_t i = 0; i < g.gl_pathc; i++)
        snprintf(out + strlen(out), sizeof out - strlen(out), "%s%s", i ? " " : "", g.gl_pathv[i]);
    globfree(&g);
    CHECK_INT(g.gl_pathc, 0);
    CHECK_PTR(g.gl_pathv, NULL);
    return out;
}

static void tildes(void)
{
    static const struct {
        const char *pat;
        int flags;
        const char *home, *expect;
    } t[] = {
        {"~alice", GLOB_TILDE, "/h", "=3"},  /* no such path in the machine */
        {"~alice", GLOB_TILDE | GLOB_NOCHECK, "/h", "~alice"},
        {"~nobody/x", GLOB_TILDE_CHECK, "/h", "=3"},
        {"~nobody/x", GLOB_TILDE, "/h", "=3"},
        {"~nohome", GLOB_TILDE, "/h", "=3"},
        {"~", GLOB_TILDE, "/", "/"},
        {"~/", GLOB_TILDE, "/", "//"},
        {"~", GLOB_TILDE, NULL, "=3"},       /* root's home is /fixture-root */
        {"~", 0, "/", "=3"},
    };
    for (size_t i = 0; i < sizeof t / sizeof *t; i++) {
        CASE_AT(i);
        if (t[i].home)
            setenv("HOME", t[i].home, 1);
        else
            unsetenv("HOME");
        CHECK_STR(run(t[i].pat, t[i].flags), t[i].expect);
    }
    CASE_AT(-1);
    /* A home directory that exists: the fixture's accounts point at
     * folders of the machine's root, which the test cannot make, so the
     * caller's HOME stands in for one that does. */
    setenv("HOME", "/tmp", 1);
    CHECK_STR(run("~", GLOB_TILDE), "/tmp");
    CHECK_STR(run("~", GLOB_TILDE | GLOB_MARK), "/tmp/");
}

/* A user's home comes from the passwd file: with GLOB_NOCHECK an
 * unmatched pattern comes back as it was, so only the path's existence
 * tells; the fixture's users have homes that do not exist, except that
 * "/" does. */
static void named_home(void)
{
    FILE *f = fopen("/etc/passwd", "r");
    if (!f)
        SKIP("no passwd file");
    char line[256];
    int fixture = fgets(line, sizeof line, f) && !strncmp(line, "root:x:0:0:root:/fixture-root:", 30);
    fclose(f);
    if (!fixture)
        SKIP("the fixture passwd file is not the one in use");
    unsetenv("HOME");
    CHECK_STR(run("~root", GLOB_TILDE | GLOB_NOCHECK), "~root");
    CHECK_STR(run("~bob/x", GLOB_TILDE_CHECK), "=3");
}

static int errors;
static char error_path[256];
static int error_number;

static int note(const char *path, int err)
{
    errors++;
    snprintf(error_path, sizeof error_path, "%s", path);
    error_number = err;
    return 0;
}

static int stop(const char *path, int err)
{
    (void)path, (void)err;
    return 1;
}

static void tree(void)
{
    char top[] = "/tmp/vela-globr-XXXXXX";
    if (!mkdtemp(top) || chdir(top))
        SKIP("no scratch folder");
    mkdir("d", 0755);
    mkdir(".h", 0755);
    fclose(fopen("d/f", "w"));
    fclose(fopen(".h/g", "w"));
    fclose(fopen("a.c", "w"));

    CHECK_STR(run("*/", GLOB_MARK), "d/");
    CHECK_STR(run("*/*", GLOB_PERIOD), ".h/. .h/.. .h/g d/. d/.. d/f");
    CHECK_STR(run("*/*", 0), "d/f");
    CHECK_STR(run("a.c/", 0), "=3");
    CHECK_STR(run("a.c", GLOB_ONLYDIR), "=3");
    CHECK_STR(run("*", GLOB_ONLYDIR), "d");

    glob_t g;
    CHECK_INT(glob("gone/*", 0, note, &g), GLOB_NOMATCH);
    CHECK_INT(errors, 1);
    CHECK_STR(error_path, "gone");
    CHECK_INT(error_number, ENOENT);
    CHECK_INT(glob("gone/*", GLOB_ERR, NULL, &g), GLOB_ABORTED);
    globfree(&g);
    CHECK_INT(glob("gone/*", 0, stop, &g), GLOB_ABORTED);
    globfree(&g);
    /* An abort keeps what was found before it. */
    CHECK_INT(glob("a.c", 0, NULL, &g), 0);
    CHECK_INT(glob("gone/*", GLOB_APPEND | GLOB_ERR, NULL, &g), GLOB_ABORTED);
    CHECK_INT(g.gl_pathc, 1);
    globfree(&g);

    /* Past the path buffer, and past a name. */
    char *long_pat = malloc(5000);
    memset(long_pat, 'a', 4999);
    long_pat[4999] = 0;
    CHECK_STR(run(long_pat, 0), "=3");
    CHECK_STR(run(long_pat, GLOB_NOCHECK), long_pat);
    long_pat[300] = '*';
    CHECK_STR(run(long_pat, 0), "=3");
    for (int i = 0; i < 4998; i += 2)
        long_pat[i] = '*', long_pat[i + 1] = '/';
    CHECK_STR(run(long_pat, 0), "=3");
    free(long_pat);

    unlink("d/f");
    unlink(".h/g");
    unlink("a.c");
    rmdir("d");
    rmdir(".h");
    (void)chdir("/");
    CHECK_INT(rmdir(top), 0);
}

int main(void)
{
    tildes();
    tree();
    named_home();
    return check_done();
}
