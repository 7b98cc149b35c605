/* realpath on random relative paths over a small fixture of directories,
 * a file, relative, absolute, dangling and looping links, against the peer:
 * the same result (the fixture's own name shown as T) or the same errno.
 * Paths have at most three ".." and start three levels down, so they never
 * leave the fixture.
 * vela-test: diff */
#include <errno.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static const char *parts[] = {"a", "b", "c", ".", "", "f", "la", "lup", "ldang", "lloop", "labs", "lf", "lslash", ".."};
static char top[PATH_MAX];

static void make(void)
{
    char t[] = "/tmp/rpfuzzXXXXXX";
    if (!mkdtemp(t) || chdir(t) || !getcwd(top, sizeof top))
        exit(1);
    char abs[PATH_MAX + 4];
    snprintf(abs, sizeof abs, "%s/a", top);
    int ok = !mkdir("a", 0700) && !mkdir("a/b", 0700) && !mkdir("a/b/c", 0700) && !mkdir("b", 0700) &&
             !symlink("a", "la") && !symlink("..", "a/lup") && !symlink("nowhere", "a/ldang") &&
             !symlink("lloop", "a/b/lloop") && !symlink(abs, "a/b/labs") && !symlink("../f", "a/lf") &&
             !symlink("b/", "a/lslash") && !symlink("a/b", "a/b/c/la") &&
             !symlink("../../..", "a/b/c/a") && !mkdir("a/b/c/b", 0700) && !symlink("../a/b/c", "b/c") &&
             !symlink("../la", "b/la") && !mkdir("a/a", 0700);
    FILE *f = fopen("f", "w");
    if (!ok || !f || fclose(f))
        exit(1);
    if (chdir("a/b/c"))
        exit(1);
}

static void clean(void)
{
    static const char *files[] = {"la", "a/lup", "a/ldang", "a/b/lloop", "a/b/labs", "a/lf", "a/lslash",
                                  "a/b/c/la", "a/b/c/a", "b/c", "b/la", "f"};
    static const char *dirs[] = {"a/b/c/b", "a/b/c", "a/b", "a/a", "a", "b"};
    if (chdir(top))
        return;
    for (unsigned i = 0; i < sizeof files / sizeof *files; i++)
        unlink(files[i]);
    for (unsigned i = 0; i < sizeof dirs / sizeof *dirs; i++)
        rmdir(dirs[i]);
    rmdir(top);
}

int main(void)
{
    make();
    unsigned long long rng = 0xDEADBEEFCAFEull;
    size_t toplen = strlen(top);
    for (int round = 0; round < 1500; round++) {
        char path[256] = "";
        int n = 1 + (int)((rng >> 20) % 5), ups = 0;
        for (int i = 0; i < n; i++) {
            rng ^= rng << 13, rng ^= rng >> 7, rng ^= rng << 17;
            const char *p = parts[(rng >> 24) % (sizeof parts / sizeof *parts)];
            if (!strcmp(p, "..") && ++ups > 3)
                p = ".";
            if (i == 0 && !*p)
                p = "."; /* relative paths only: a leading "//" is each library's own */
            if (i)
                strcat(path, "/");
            strcat(path, p);
        }
        if (!*path)
            strcpy(path, ".");
        char out[PATH_MAX];
        errno = 0;
        char *r = realpath(path, out);
        if (r && !strncmp(r, top, toplen))
            printf("%-28s T%s\n", path, r + toplen);
        else if (r)
            printf("%-28s outside the fixture: %s\n", path, r);
        else
            printf("%-28s error %d\n", path, errno);
    }
    clean();
    return 0;
}
