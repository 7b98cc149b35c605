/* fnmatch where the differential table cannot speak: UTF-8 patterns and
 * subjects (the peer has no UTF-8 locale under qemu), and the rules where
 * this library decides on purpose:
 *   - a trailing backslash is a literal backslash;
 *   - "[.x.]" and "[=x=]" stand for the character x, also as range ends,
 *     and fold under FNM_CASEFOLD like any other member;
 *   - under FNM_CASEFOLD a class tests both cases, so [[:upper:]] takes 'a';
 *   - a class name of 16 characters or more names no class;
 *   - under FNM_PATHNAME an escaped slash is a slash, also after a star;
 * and the time bound: stars never backtrack, so the classic exponential
 * patterns finish at once.
 * vela-test: cflags=-fno-builtin */
#include "check.h"
#include <fnmatch.h>
#include <locale.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

struct row {
    const char *pat, *str;
    int flags, match;
};

static void table(const struct row *t, size_t n)
{
    for (size_t i = 0; i < n; i++) {
        CASE_AT(i);
        CHECK_INT(fnmatch(t[i].pat, t[i].str, t[i].flags), t[i].match ? 0 : FNM_NOMATCH);
    }
    CASE_AT(-1);
}

static const struct row rules[] = {
    {"\\", "\\", 0, 1},
    {"a\\", "a\\", 0, 1},
    {"a\\", "a", 0, 0},
    {"\\", "\\", FNM_NOESCAPE, 1},
    {"[[.a.]]", "a", 0, 1},
    {"[[.a.]]", "A", FNM_CASEFOLD, 1},
    {"[[=a=]]", "a", 0, 1},
    {"[[=a=]]", "b", 0, 0},
    {"[[.a.]-c]", "b", 0, 1},
    {"[[.hyphen.]]", "-", 0, 0},
    {"[[.hyphen.]x]", "x", 0, 1},
    {"[[:upper:]]", "a", FNM_CASEFOLD, 1},
    {"[[:upper:]]", "a", 0, 0},
    {"[[:lower:]]", "Q", FNM_CASEFOLD, 1},
    {"[a-c]", "B", FNM_CASEFOLD, 1},
    {"[A-C]", "b", FNM_CASEFOLD, 1},
    {"[[:alphaalphaalphaa:]]", "a", 0, 0},  /* 16 characters */
    {"[[:alphaalphaalpha:]]", "a", 0, 0},   /* 15, but no such class */
    {"*.c", ".x.c", FNM_PERIOD, 0},
    {"*.c", ".x.c", 0, 1},
    {"\\.x", ".x", FNM_PERIOD, 1},
    {"[.]x", ".x", FNM_PERIOD, 0},
    {"[abc", "[abc", 0, 1},
    {"*", "a/b", FNM_PATHNAME, 0},
    {"a/*", "a/b", FNM_PATHNAME, 1},
    {"a", "a/b/c", FNM_PATHNAME | FNM_LEADING_DIR, 1},
    {"a", "a/b/c", FNM_LEADING_DIR, 1},
    {"a/b", "a/b/c", FNM_PATHNAME | FNM_LEADING_DIR, 1},
    {"a/*/.x", "a/b/.x", FNM_PATHNAME | FNM_PERIOD, 1},
    {"a/*/*", "a/b/.x", FNM_PATHNAME | FNM_PERIOD, 0},
    {"*\\/b", "a/b", FNM_PATHNAME, 1},
    {"a\\/*", "a/b", FNM_PATHNAME, 1},
    {"[z-a]", "z", 0, 0},
    {"[\\]]", "]", 0, 1},
    {"[\\]]", "\\]", FNM_NOESCAPE, 1},
};

/* Run in C.UTF-8. */
static const struct row utf8[] = {
    {"?", "\xc3\xa9", 0, 1},
    {"??", "\xc3\xa9", 0, 0},
    {"?", "\xc3", 0, 0},                      /* a truncated character */
    {"*", "\xc3", 0, 1},                      /* a star takes it */
    {"a?z", "a\xffz", 0, 0},
    {"a*z", "a\xff\xfez", 0, 1},
    {"a*\xc3\xa9*z", "a\xff\xc3\xa9\xffz", 0, 1},
    {"*?", "\xc3\xa9", 0, 1},                 /* the tail steps back one character */
    {"*??", "\xce\xb1\xce\xb2", 0, 1},
    {"*???", "\xce\xb1\xce\xb2", 0, 0},
    {"*\xce\xb2", "\xce\xb1\xce\xb2", 0, 1},
    {"\xc3\xa9", "\xc3\x89", 0, 0},
    {"\xc3\xa9", "\xc3\x89", FNM_CASEFOLD, 1},
    {"\\\xc3\xa9", "\xc3\xa9", 0, 1},
    {"[\xc3\xa0-\xc3\xaf]", "\xc3\xa9", 0, 1},
    {"[\xc3\xa0-\xc3\xaf]", "\xc3\x89", FNM_CASEFOLD, 1},
    {"[!\xc3\xa9]", "\xc3\xa9", 0, 0},
    {"[!\xc3\xa9]", "\xe2\x82\xac", 0, 1},
    {"[[:alpha:]]", "\xce\x91", 0, 1},
    {"[[:upper:]]", "\xce\x91", 0, 1},
    {"[[:lower:]]", "\xce\x91", 0, 0},
    {"[\xce\xb1-\xce\xa9]", "\xce\xb2", 0, 0}, /* a reversed range */
    {"[\xce\x91-\xce\xa9]*", "\xce\xb1\xce\xb2", FNM_CASEFOLD, 1},
    {"[[.\xc3\xa9.]]", "\xc3\xa9", 0, 1},
    {"\xff", "\xff", 0, 0},                   /* an invalid pattern byte matches nothing */
    {"*\xff*", "a\xff", 0, 0},
    {"?", "\xf0\x9f\x98\x80", 0, 1},
    {"a?b", "a\xe2\x82\xac" "b", 0, 1},
    /* The Kelvin sign folds to 'k': an ASCII letter of the pattern may
     * match a character beyond ASCII, at either end of the pattern. */
    {"k", "\xe2\x84\xaa", FNM_CASEFOLD, 1},
    {"*k", "a\xe2\x84\xaa", FNM_CASEFOLD, 1},
    {"k*", "\xe2\x84\xaa" "a", FNM_CASEFOLD, 1},
    {"k", "\xe2\x84\xaa", 0, 0},
};

/* Pathological patterns must finish quickly: a long subject against
 * patterns that drive a backtracking matcher exponential. */
static void bounded_time(void)
{
    enum { N = 10000 };
    char *s = malloc(N + 3);
    memset(s, 'a', N);
    strcpy(s + N, "bc");
    clock_t t0 = clock();
    CHECK_INT(fnmatch("a*b*c", s, 0), 0);
    s[N] = 0;
    CHECK_INT(fnmatch("a*b*c", s, 0), FNM_NOMATCH);
    CHECK_INT(fnmatch("*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*b", s, 0), FNM_NOMATCH);
    CHECK_INT(fnmatch("*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a*a", s, 0), 0);
    char pat[401];
    for (int i = 0; i < 400; i += 2)
        pat[i] = '*', pat[i + 1] = 'a';
    pat[399] = 'b';
    pat[400] = 0;
    CHECK_INT(fnmatch(pat, s, 0), FNM_NOMATCH);
    CHECK_INT(fnmatch(pat, s, FNM_PATHNAME | FNM_PERIOD), FNM_NOMATCH);
    double secs = (double)(clock() - t0) / CLOCKS_PER_SEC;
    CHECK(secs < 5.0);
    free(s);
}

int main(void)
{
    table(rules, sizeof rules / sizeof *rules);
    bounded_time();
    if (!setlocale(LC_CTYPE, "C.UTF-8"))
        SKIP("no C.UTF-8 locale");
    table(utf8, sizeof utf8 / sizeof *utf8);
    return check_done();
}
