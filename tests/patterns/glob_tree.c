/* glob against the peer on a tree the test builds: hidden files,
 * directories (GLOB_MARK), a link to a directory and a dangling link
 * (found by a literal pattern, as lstat sees it), escapes, GLOB_NOCHECK,
 * GLOB_DOOFFS and GLOB_APPEND with offsets, GLOB_BRACE, GLOB_TILDE with
 * HOME, GLOB_NOSORT and GLOB_ONLYDIR, and the error function on paths
 * that are not directories.  Every result prints its status and names.
 * (glob_errors has unreadable directories; glob_rules what the peer does
 * differently.)
 * vela-test: diff
 * vela-test: cflags=-fno-builtin -D_FILE_OFFSET_BITS=64 */
#define _GNU_SOURCE
#include <dirent.h>
#include <errno.h>
#include <glob.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

static void make_file(const char *path)
{
    FILE *f = fopen(path, "w");
    if (!f) {
        perror(path);
        exit(2);
    }
    fclose(f);
}

static void build_tree(void)
{
    static const char *const dirs[] = {"d1", "d2", "d2/sub", ".hd", "e", "d1/.inner"};
    static const char *const files[] = {
        "a.c", "b.c", "ab", ".hidden", ".x.c", "d1/x.c", "d1/y.h", "d1/.z.c", "d2/x.c",
        "d2/sub/deep", ".hd/in", "s*r", "q?", "br[k", "d1/.inner/i",
    };
    for (size_t i = 0; i < sizeof dirs / sizeof *dirs; i++)
        mkdir(dirs[i], 0755);
    for (size_t i = 0; i < sizeof files / sizeof *files; i++)
        make_file(files[i]);
    symlink("d2", "ln_dir");
    symlink("nowhere", "ln_dangling");
    symlink("a.c", "ln_file");
}

/* Empties the folder at path (which the test made). */
static void remove_tree(const char *path)
{
    DIR *d = opendir(path);
    if (!d)
        return;
    struct dirent *e;
    while ((e = readdir(d))) {
        if (!strcmp(e->d_name, ".") || !strcmp(e->d_name, ".."))
            continue;
        char sub[512];
        snprintf(sub, sizeof sub, "%s/%s", path, e->d_name);
        if (e->d_type == DT_DIR) {
            remove_tree(sub);
            rmdir(sub);
        } else {
            unlink(sub);
        }
    }
    closedir(d);
}

static int on_error(const char *path, int err)
{
    printf("  errfunc(%s, %s)\n", path, strerror(err));
    return 0;
}

static const char *status_name(int r)
{
    switch (r) {
    case 0: return "0";
    case GLOB_NOSPACE: return "NOSPACE";
    case GLOB_ABORTED: return "ABORTED";
    case GLOB_NOMATCH: return "NOMATCH";
    }
    return "?";
}

static int by_name(const void *a, const void *b) { return strcmp(*(char **)a, *(char **)b); }

static void show(const char *what, int r, glob_t *g, int sort_first)
{
    printf("%s -> %s, %zu:", what, status_name(r), g->gl_pathc);
    if (r == 0 || r == GLOB_ABORTED || g->gl_pathc) {
        for (size_t i = 0; i < g->gl_offs; i++)
            if (g->gl_pathv[i])
                printf(" [offset %zu not null]", i);
        if (sort_first)
            qsort(g->gl_pathv + g->gl_offs, g->gl_pathc, sizeof(char *), by_name);
        for (size_t i = 0; i < g->gl_pathc; i++)
            printf(" %s", g->gl_pathv[g->gl_offs + i]);
        if (g->gl_pathv && g->gl_pathv[g->gl_offs + g->gl_pathc])
            printf(" [no terminating null]");
    }
    putchar('\n');
}

static const struct {
    const char *pat;
    int flags;
} cases[] = {
    {"*", 0}, {"*", GLOB_MARK}, {"*", GLOB_PERIOD}, {".*", 0}, {".*", GLOB_MARK},
    {"*.c", 0}, {"?.c", 0}, {"[ab].c", 0}, {"[!a].c", 0}, {"*/", 0},
    {"*/*", 0}, {"*/*.c", 0}, {"*/.*", 0}, {"*/*/*", 0},
    {"d1/*", 0}, {"d1//*.c", 0}, {"d1/../d2/*", 0}, {"./*.c", 0}, {"d?/x.c", 0},
    {"a.c", 0}, {"nothere", 0}, {"nothere/*", 0}, {"ln_dangling", 0}, {"ln_dangling", GLOB_MARK},
    {"ln_*", 0}, {"ln_*", GLOB_MARK}, {"ln_dir/*", 0}, {"d2", GLOB_MARK}, {"d2/", 0},
    {"s\\*r", 0}, {"s\\*r", GLOB_NOESCAPE}, {"s*r", GLOB_NOESCAPE}, {"q\\?", 0}, {"br[k", 0},
    {"br[k*", 0}, {"a\\", 0}, {"", 0}, {"", GLOB_NOCHECK},
    {"zz*", GLOB_NOCHECK}, {"zz\\*[", GLOB_NOCHECK}, {"a.c", GLOB_NOCHECK},
    {"*", GLOB_NOSORT}, {"*/*", GLOB_NOSORT | GLOB_MARK},
    {"{a,b}.c", GLOB_BRACE}, {"{b,a}*", GLOB_BRACE}, {"{d1,d2}/x.c", GLOB_BRACE},
    {"{d1,d{2,2/sub}}/*", GLOB_BRACE}, {"{zz,a.c}", GLOB_BRACE}, {"{zz,yy}", GLOB_BRACE | GLOB_NOCHECK},
    {"x{}", GLOB_BRACE | GLOB_NOCHECK}, {"{a.c}", GLOB_BRACE}, {"{a,b", GLOB_BRACE | GLOB_NOCHECK},
    {"{a,b}.c", 0}, {"\\{a,b}.c", GLOB_BRACE | GLOB_NOCHECK},
    {"zz", GLOB_NOMAGIC}, {"zz*", GLOB_NOMAGIC},
    {"*", GLOB_ONLYDIR | GLOB_MARK}, {"*", GLOB_ONLYDIR}, {"ln_*", GLOB_ONLYDIR}, 
    {"d2", GLOB_ONLYDIR}, {"ln_file/*", 0}, {"a.c/*", 0}, {"a.c/b", 0},
    {"~", GLOB_TILDE}, {"~/", GLOB_TILDE}, {"~/d*", GLOB_TILDE | GLOB_MARK}, {"~/*.c", GLOB_TILDE},
    {"~", 0},
};

int main(void)
{
    char top[] = "/tmp/vela-glob-XXXXXX";
    if (!mkdtemp(top) || chdir(top)) {
        perror("scratch folder");
        return 2;
    }
    build_tree();
    char home[64];
    snprintf(home, sizeof home, "%s/d1", top);
    setenv("HOME", home, 1);
    size_t hl = strlen(home);

    for (size_t i = 0; i < sizeof cases / sizeof *cases; i++) {
        /* Results under HOME print the fixture's own name, not the
         * random folder. */
        glob_t g;
        memset(&g, 0, sizeof g);
        int r = glob(cases[i].pat, cases[i].flags, on_error, &g);
        for (size_t k = 0; k < g.gl_pathc; k++)
            if (!strncmp(g.gl_pathv[k], home, hl))
                memcpy(g.gl_pathv[k], "HOME", 4), memmove(g.gl_pathv[k] + 4, g.gl_pathv[k] + hl,
                                                          strlen(g.gl_pathv[k] + hl) + 1);
        char what[128];
        snprintf(what, sizeof what, "%-22s %#06x", cases[i].pat, cases[i].flags);
        show(what, r, &g, (cases[i].flags & GLOB_NOSORT) != 0);
        globfree(&g);
    }

    /* Offsets and appending: two reserved null slots, then three calls
     * that add to the same vector. */
    glob_t g;
    g.gl_offs = 2;
    int r = glob("*.c", GLOB_DOOFFS, NULL, &g);
    show("DOOFFS *.c", r, &g, 0);
    r = glob("d1/*", GLOB_DOOFFS | GLOB_APPEND, NULL, &g);
    show("APPEND d1/*", r, &g, 0);
    r = glob("zz*", GLOB_DOOFFS | GLOB_APPEND, NULL, &g);
    show("APPEND zz*", r, &g, 0);
    r = glob("zz*", GLOB_DOOFFS | GLOB_APPEND | GLOB_NOCHECK, NULL, &g);
    show("APPEND zz* NOCHECK", r, &g, 0);
    globfree(&g);
    g.gl_offs = 7; /* ignored without GLOB_DOOFFS */
    r = glob("a*", 0, NULL, &g);
    printf("offs without DOOFFS: %zu\n", g.gl_offs);
    globfree(&g);

    remove_tree(".");
    (void)chdir("/");
    return rmdir(top) ? 1 : 0;
}
