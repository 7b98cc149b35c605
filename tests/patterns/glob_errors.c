/* glob on a directory it may not read, run as an ordinary user: the error
 * function hears of it (with the directory's name and EACCES) and glob
 * goes on, unless the function answers non-zero or GLOB_ERR is given,
 * when glob stops with GLOB_ABORTED and keeps the paths it had found, as
 * POSIX asks.  A file that cannot be examined (lstat failing with EACCES)
 * is reported the same way.
 * (Not a differential test: the peer drops what it found when it stops,
 * and says nothing of a file it cannot examine.)
 * vela-test: kernel-only=permissions bind only a user other than root
 * vela-test: kernel-user=1000
 * vela-test: cflags=-fno-builtin */
#include "check.h"
#include <errno.h>
#include <glob.h>
#include <stdio.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

static int answer, calls;
static char last_path[64];
static int last_error;

static int on_error(const char *path, int err)
{
    calls++;
    snprintf(last_path, sizeof last_path, "%s", path);
    last_error = err;
    return answer;
}

struct result {
    int status, calls;
    const char *path;  /* the error function's last path, if called */
    const char *names; /* the names found, in order, or "*" for a subset of a/f c/f */
};

static void one(int i, const char *pat, int flags, int reply, struct result want)
{
    CASE_AT(i);
    glob_t g;
    answer = reply;
    calls = 0;
    last_path[0] = 0;
    int r = glob(pat, flags, on_error, &g);
    CHECK_INT(r, want.status);
    CHECK_INT(calls, want.calls);
    if (want.calls) {
        CHECK_STR(last_path, want.path);
        CHECK_INT(last_error, EACCES);
    }
    char names[256] = "";
    if (r != GLOB_NOMATCH) {
        for (size_t k = 0; k < g.gl_pathc; k++) {
            if (!strcmp(want.names, "*"))
                CHECK(!strcmp(g.gl_pathv[k], "a/f") || !strcmp(g.gl_pathv[k], "c/f"));
            snprintf(names + strlen(names), sizeof names - strlen(names), "%s%s", k ? " " : "",
                     g.gl_pathv[k]);
        }
        globfree(&g);
    }
    if (strcmp(want.names, "*"))
        CHECK_STR(names, want.names);
}

int main(void)
{
    if (geteuid() == 0)
        SKIP("root reads every directory");
    char top[] = "/tmp/vela-glob-errors-XXXXXX";
    if (!mkdtemp(top) || chdir(top))
        SKIP("no scratch folder");
    mkdir("a", 0755);
    mkdir("b", 0755);
    mkdir("c", 0755);
    fclose(fopen("a/f", "w"));
    fclose(fopen("b/f", "w"));
    fclose(fopen("c/f", "w"));
    chmod("b", 0);

    one(0, "*/*", 0, 0, (struct result){0, 1, "b", "a/f c/f"});
    one(1, "*/*", 0, 1, (struct result){GLOB_ABORTED, 1, "b", "*"});
    one(2, "*/*", GLOB_ERR, 0, (struct result){GLOB_ABORTED, 1, "b", "*"});
    one(3, "b/*", 0, 0, (struct result){GLOB_NOMATCH, 1, "b", ""});
    one(4, "b/*", GLOB_NOCHECK, 0, (struct result){0, 1, "b", "b/*"});
    one(5, "*/f", 0, 0, (struct result){0, 1, "b/f", "a/f c/f"});
    one(6, "b/f", GLOB_ERR, 0, (struct result){GLOB_ABORTED, 1, "b/f", ""});
    one(7, "b", GLOB_MARK, 0, (struct result){0, 0, "", "b/"});

    chmod("b", 0755);
    unlink("a/f");
    unlink("b/f");
    unlink("c/f");
    rmdir("a");
    rmdir("b");
    rmdir("c");
    (void)chdir("/");
    CHECK_INT(rmdir(top), 0);
    return check_done();
}
