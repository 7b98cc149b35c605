/* fnmatch as build tools and shells use it: eight typical patterns (file
 * suffixes, brackets, path components under FNM_PATHNAME, a case-folded
 * one) against 32 path names, 4000 rounds. */
#include <fnmatch.h>

static const char *const names[] = {
    "main.c", "util.h", "Makefile", "README.md", "src/parse.c", "src/parse.h",
    "src/lex.yy.c", "include/vela/base.h", "lib/libfoo.so.1.2", "lib/libbar.a",
    "tests/run", "tests/patterns/glob_tree.c", ".gitignore", "docs/index.html",
    "build/obj/main.o", "build/obj/util.o", "tools/gen-tables.py", "COPYING",
    "src/very/deep/path/to/a/module_test.go", "x", "config.status", "aclocal.m4",
    "src/fnmatch.cpp", "src/glob.cpp", "po/de.po", "po/fr.po", "Doxyfile",
    "lib/libfoo.so", "image.PNG", "archive.tar.gz", "notes.txt", "CHANGES",
};
/* Without FNM_PATHNAME a star also crosses slashes, so "*.c" takes src/parse.c. With it each star
   stays within one component, so the fourth pattern matches none of the names: the module_test.go
   path is too deep. */
static const struct {
    const char *pat;
    int flags;
} pats[] = {
    {"*.c", 0},
    {"*.[ch]", 0},
    {"lib/lib*.so*", FNM_PATHNAME},
    {"src/*/*", FNM_PATHNAME | FNM_PERIOD},
    {"*_test.go", 0},
    {"[A-Z]*[!a-z]", 0},
    {"*.png", FNM_CASEFOLD},
    {"*/*.?", FNM_PATHNAME | FNM_PERIOD},
};

int main(void)
{
    /* Volatile, so that each addition is really carried out. */
    volatile unsigned hits = 0;
    for (int round = 0; round < 4000; round++)
        for (unsigned p = 0; p < sizeof pats / sizeof *pats; p++)
            for (unsigned n = 0; n < sizeof names / sizeof *names; n++)
                hits += !fnmatch(pats[p].pat, names[n], pats[p].flags);
    /* Matches per round, in pattern order, are 4, 7, 2, 0, 1, 2, 1 and 5, which make 22; a change
       to either table needs a new count. */
    return hits == 4000u * 22 ? 0 : 1;
}
