/* fnmatch against the peer: every pattern of the table against every
 * subject, under each flag combination, in the C locale.  Each pattern prints one line with
 * one mark per subject and flag set ('+' match, '.' no match, '?' any
 * other result), so a difference points at the pattern and the subject.
 * vela-test: diff
 * vela-test: cflags=-fno-builtin */
#define _GNU_SOURCE
#include <fnmatch.h>
#include <stdio.h>
#include <string.h>

static const char *const subjects[] = {
    "", "a", "b", "A", "B", "ab", "abc", "aXc", "a/b", "a/b/c", "/a", "a/", "//",
    ".", "..", ".x", ".x.c", "x.c", "a.c", "dir/.hidden", "dir/x.c", "a\\b", "\\",
    "*", "?", "[", "]", "[abc", "-", "!", "^", "x-y", "aaa", "aaab", "abab",
    "abcbc", "a]b", "a[b", "z", "Z", "0", "5", " ", "\t", "_", "a.b.c", "a*b",
    "ab/cd/ef", "ab/", "a/.b", "a//b",
};

static const char *const patterns[] = {
    "", "a", "A", "?", "*", "**", "a*", "*a", "*b", "a*b", "a*b*c", "*c", "*.c",
    ".*", "?*", "*?", "??", "a?c", "a/b", "a/*", "*/*", "*/b", "a/*/c", "*/*/*",
    "a*/", "a/", "/a", "/*", "//", "a//b", "a/.*", "a/?b", "dir/*", "dir/.*",
    "*/.hidden", "*/x.c", "[ab]", "[!ab]", "[^ab]", "[a-c]", "[!a-c]", "[]a]",
    "[!]a]", "[]-a]", "[a-]", "[-a]", "[]]", "[!]]", "[a-c]b", "a[]]b", "a[!]]b",
    "[abc", "a[b", "[", "]", "[[]", "[\\]]", "[\\!]", "[a\\-c]", "\\*", "\\?",
    "\\[", "\\a", "a\\", "\\\\", "a\\b", "a\\\\b", "*\\*", "[*]", "[?]",
    "[[:alpha:]]", "[[:digit:]]", "[[:space:]]",
    "[[:blank:]]", "[[:punct:]]", "[[:alnum:]]", "[[:xdigit:]]", "[![:alpha:]]",
    "[[:alpha:][:digit:]]", "[[:alpha:]0]", "[[:bogus:]]", "[[:alpha:]",
    "[[:alphaalphaalphaa:]]",
    "a*a*a*b", "*ab", "*bc", "a*bc", "*b*", "a**b", "*a*b*", "ab*cd*ef",
    "ab*", "?/?", "*[/]*", "a[/]b", "[.]*", "[.]x", "\\.x", ".?", "*.*", "x-y",
    "[w-z]-[x-z]", "[z-a]", "[a-a]", "[A-Z]", "[a-zA-Z]", "[0-9]", "[!0-9]",
    "a]b", "a[]b", "*]*", "[]", "[!]", "[^]",
};

static const int flag_sets[] = {
    0, FNM_PATHNAME, FNM_PERIOD, FNM_PATHNAME | FNM_PERIOD, FNM_NOESCAPE,
    FNM_LEADING_DIR, FNM_PATHNAME | FNM_LEADING_DIR, FNM_CASEFOLD,
    FNM_CASEFOLD | FNM_PATHNAME | FNM_PERIOD,
};

/* Multibyte patterns and subjects in the C locale, where every byte is a
 * character (fnmatch_rules runs them in C.UTF-8: the peer has no UTF-8
 * locale under qemu). */
static const char *const mb_subjects[] = {
    "\xc3\xa9", "\xc3\x89", "e", "\xc3\xa9t\xc3\xa9", "\xe2\x82\xac", "a\xe2\x82\xac" "b",
    "\xf0\x9f\x98\x80", "\xc3", "\xff", "a\xffz", "\xce\xb1\xce\xb2", "\xce\x91",
};
static const char *const mb_patterns[] = {
    "?", "??", "*", "\xc3\xa9", "\xc3\x89", "[\xc3\xa9]", "[!\xc3\xa9]", "[\xc3\xa0-\xc3\xaf]",
    "[[:alpha:]]", "?t?", "*\xc3\xa9", "a?b", "a*b",
    "[\xe2\x82\xac]", "\\\xc3\xa9", "[\xce\xb1-\xce\xa9]", "[\xce\x91-\xce\xa9]*", "\xce\xb1*",
};

static void run(const char *const *pats, size_t np, const char *const *subs, size_t ns,
                const int *flags, size_t nf)
{
    for (size_t i = 0; i < np; i++) {
        printf("%-24s", pats[i]);
        for (size_t f = 0; f < nf; f++) {
            putchar(' ');
            for (size_t j = 0; j < ns; j++) {
                int r = fnmatch(pats[i], subs[j], flags[f]);
                putchar(r == 0 ? '+' : r == FNM_NOMATCH ? '.' : '?');
            }
        }
        putchar('\n');
    }
}

#define N(a) (sizeof(a) / sizeof *(a))

int main(void)
{
    run(patterns, N(patterns), subjects, N(subjects), flag_sets, N(flag_sets));
    static const int mb_flags[] = {0, FNM_CASEFOLD};
    puts("-- bytes");
    run(mb_patterns, N(mb_patterns), mb_subjects, N(mb_subjects), mb_flags, N(mb_flags));
    return 0;
}
