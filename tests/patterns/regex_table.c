/* regcomp/regexec against the peer: every pattern of the table, in its
 * flavour and with its flags, against every subject, printing the result
 * and all sub-match offsets.  The table keeps to cases where the peer
 * follows POSIX (the cases where it does not are in regex_posix.c), so
 * any difference is a fault here: precedence, anchors in and out of
 * groups, empty alternatives, nested repetition, counts at their edges,
 * BRE back-references, bracket edge cases, REG_ICASE, REG_NEWLINE and the
 * execution flags.
 * vela-test: diff
 * vela-test: cflags=-fno-builtin */
#include <regex.h>
#include <stdio.h>
#include <string.h>

/* Runs each table entry against each subject under three sets of execution flags and prints what
   the library answers. The program passes no judgement and returns 0 whatever happens, so the
   printed text is its entire result. Subjects appear in that text by index only, which means that
   inserting one in the middle renumbers the lines of those after it. */
static const char *const subjects[] = {
    "", "a", "b", "aa", "ab", "ba", "abc", "abcd", "aab", "abab", "aaa", "aaaa",
    "xabcx", "a)", "a|b", "a+", "a?", "a{2}", "*a", "a*", "]", "-", "a-b", "^",
    "$", "a$b", "x^y", "A", "AbC", "a\nb", "\nb", "b\n", "foo bar", "foo_bar",
    "  x  ", "1a2b3c", "\t", "abcabc", "bbbb", "abbb", "aXb", "a.b", "\\", "a\\b",
    "{", "}", "a{", "(", ")", "()", "ab\ncd", "zzz", "xyz", "the cat sat",
    "aaaaaaaaaa", "ababab", "abcbcd",
};

/* Flags of 0, or without REG_EXTENDED, select basic syntax, where \( \) group and bare parentheses
   are literal. The backslashes are doubled for C, so "\\(a\\)" reaches regcomp as \(a\). The same
   pattern may stand under several flags, as "^b" does with and without REG_EXTENDED, both under
   REG_NEWLINE. */
static const struct {
    /* Passed to regcomp unchanged, and read again by main to see whether REG_NOSUB leaves any
       offsets to print. */
    int flags;
    const char *pat;
} cases[] = {
    /* plain and precedence */
    {REG_EXTENDED, "a"}, {REG_EXTENDED, "ab|cd"}, {REG_EXTENDED, "a(b|c)d"},
    {REG_EXTENDED, "ab*"}, {REG_EXTENDED, "(ab)*"}, {REG_EXTENDED, "a|b|c"},
    {REG_EXTENDED, "ab|a"}, {REG_EXTENDED, "a|ab"},
    {REG_EXTENDED, "a+b+"}, {REG_EXTENDED, "(a+)(b+)?"}, {REG_EXTENDED, "a?b?c?"},
    {REG_EXTENDED, "x(a|b)*x"}, {REG_EXTENDED, "(a*)(a*)"}, {REG_EXTENDED, "(a*)+"},
    {REG_EXTENDED, "(a+|b)*"}, {REG_EXTENDED, "(a|b)*c"}, {REG_EXTENDED, "((a)(b))*"},
    {REG_EXTENDED, "(a)|(b)"}, {REG_EXTENDED, "(a)|b"}, {REG_EXTENDED, "a|(b)"},
    {REG_EXTENDED, "(ab|a)(bc|c)"}, {REG_EXTENDED, "(.*)b"}, {REG_EXTENDED, "(.*)(.*)"},
    {REG_EXTENDED, "(a|b)(c|d)"}, {REG_EXTENDED, "(b+)(b*)"}, {REG_EXTENDED, "c(b|)d"},
    /* anchors */
    {REG_EXTENDED, "^a"}, {REG_EXTENDED, "a$"}, {REG_EXTENDED, "^$"}, {REG_EXTENDED, "^a|b$"},
    {REG_EXTENDED, "(^a|b)"}, {REG_EXTENDED, "(a$|b)"}, {REG_EXTENDED, "x^y"},
    {REG_EXTENDED, "a$b"}, {REG_EXTENDED, "^(ab|a)$"}, {REG_EXTENDED, "(^)a"},
    {0, "^a"}, {0, "a^"}, {0, "a$"}, {0, "$a"}, {0, "^*"}, {0, "\\(^a\\)"},
    {0, "x^y"}, {0, "a$b"}, {0, "\\(a$\\)"}, {0, "^$"},
    /* empty alternatives and groups */
    {REG_EXTENDED, "a|"}, {REG_EXTENDED, "|a"}, {REG_EXTENDED, "()"}, {REG_EXTENDED, "(|a)b"},
    {REG_EXTENDED, "(a|)b"}, {REG_EXTENDED, "()a"}, {REG_EXTENDED, "a()b"},
    /* counts */
    {REG_EXTENDED, "a{2}"}, {REG_EXTENDED, "a{2,}"}, {REG_EXTENDED, "a{2,3}"},
    {REG_EXTENDED, "a{0}"}, {REG_EXTENDED, "a{0,0}b"}, {REG_EXTENDED, "a{0,1}"},
    {REG_EXTENDED, "a{1,255}"}, {REG_EXTENDED, "(ab){2}"}, {REG_EXTENDED, "(a){2,3}"},
    {REG_EXTENDED, "(a{2}){2}"}, {REG_EXTENDED, "(a|b){3}"}, {REG_EXTENDED, "x{0,}"},
    {0, "a\\{2\\}"}, {0, "a\\{2,3\\}"}, {0, "a\\{1,\\}b"}, {0, "a{2}"},
    /* BRE literals and operators */
    {0, "*a"}, {0, "a*"}, {0, "a\\+"}, {0, "a\\?b"}, {0, "a|b"}, {0, "a\\|b"},
    {0, "a+"}, {0, "a?"}, {0, "\\(a\\)"}, {0, "(a)"}, {0, "\\(a\\|b\\)*"},
    {0, "\\(\\)"}, {0, "a\\{0\\}b"}, {0, "\\(*a\\)"},
    /* back-references in BREs */
    {0, "\\(a\\)\\1"}, {0, "\\(a*\\)\\1"}, {0, "\\(ab\\)\\1"}, {0, "\\(a\\|b\\)\\1"},
    {0, "\\(.\\)\\1"}, {0, "\\([ab]\\)\\1*"}, {0, "\\(a\\)\\(b\\)\\2\\1"},
    /* ERE literals */
    {REG_EXTENDED, "a)"}, {REG_EXTENDED, ")"}, {REG_EXTENDED, "a\\|b"}, {REG_EXTENDED, "\\(a\\)"},
    {REG_EXTENDED, "a\\{2"}, {REG_EXTENDED, "\\+"}, {REG_EXTENDED, "a\\+"},
    {REG_EXTENDED, "\\."}, {REG_EXTENDED, "a\\.b"}, {REG_EXTENDED, "\\\\"}, {REG_EXTENDED, "\\^"},
    {REG_EXTENDED, "\\$"}, {REG_EXTENDED, "}"}, {REG_EXTENDED, "a}"},
    /* brackets */
    {REG_EXTENDED, "[ab]"}, {REG_EXTENDED, "[^ab]"}, {REG_EXTENDED, "[]a]"}, {REG_EXTENDED, "[^]a]"},
    {REG_EXTENDED, "[a-]"}, {REG_EXTENDED, "[-a]"}, {REG_EXTENDED, "[]-a]"}, {REG_EXTENDED, "[a-c]+"},
    {REG_EXTENDED, "[^a-c]+"}, {REG_EXTENDED, "[[:alpha:]]+"}, {REG_EXTENDED, "[[:digit:]]"},
    {REG_EXTENDED, "[[:space:]]+"}, {REG_EXTENDED, "[[:upper:][:digit:]]"}, {REG_EXTENDED, "[^[:alnum:]]"},
    {REG_EXTENDED, "[[:punct:]]"}, {REG_EXTENDED, "[.]"}, {REG_EXTENDED, "[\\]"}, {REG_EXTENDED, "[*+?]"},
    {REG_EXTENDED, "[$^]"}, {REG_EXTENDED, "[a^]"}, {REG_EXTENDED, "[[]"}, {REG_EXTENDED, "[(|)]"},
    {0, "[]]"}, {0, "[^]]"}, {0, "[a-c]*"}, {0, "[\\(]"},
    /* dot */
    {REG_EXTENDED, "."}, {REG_EXTENDED, "a.c"}, {REG_EXTENDED, ".*"}, {REG_EXTENDED, "a.*b"},
    /* REG_ICASE */
    {REG_EXTENDED | REG_ICASE, "abc"}, {REG_EXTENDED | REG_ICASE, "[a-c]+"},
    {REG_EXTENDED | REG_ICASE, "[^a]"}, {REG_EXTENDED | REG_ICASE, "A"}, {REG_ICASE, "\\(a\\)b"},
    {REG_EXTENDED | REG_ICASE, "[[:lower:]]+"}, {REG_EXTENDED | REG_ICASE, "[[:upper:]]"},
    /* REG_NEWLINE */
    {REG_EXTENDED | REG_NEWLINE, "^b"}, {REG_EXTENDED | REG_NEWLINE, "a$"},
    {REG_EXTENDED | REG_NEWLINE, "a.b"}, {REG_EXTENDED | REG_NEWLINE, "a[^x]b"},
    {REG_EXTENDED | REG_NEWLINE, "^$"}, {REG_EXTENDED | REG_NEWLINE, ".*"},
    {REG_EXTENDED | REG_NEWLINE, "^c"}, {REG_EXTENDED, "^c"}, {REG_EXTENDED, "a.b"},
    {REG_EXTENDED | REG_NEWLINE, "b$"}, {REG_NEWLINE, "^b"},
    /* REG_NOSUB */
    {REG_EXTENDED | REG_NOSUB, "(a)(b)"}, {REG_NOSUB, "\\(a\\)\\1"},
    /* word assertions inside text */
    {REG_EXTENDED, "\\<b"}, {REG_EXTENDED, "r\\>"}, {REG_EXTENDED, "\\bbar"},
    {REG_EXTENDED, "o\\b"}, {REG_EXTENDED, "o\\B"}, {REG_EXTENDED, "\\Ba"},
    {REG_EXTENDED, "\\<[a-z]+\\>"}, {REG_EXTENDED, "\\w+"}, {REG_EXTENDED, "\\W"},
    {REG_EXTENDED, "\\s+"}, {REG_EXTENDED, "\\S+"},
};

/* The plain set must stay first: main treats index 0 as the run whose failures to match are
   printed too. REG_NOTBOL stops ^ from matching at the start of the string, and REG_NOTEOL does
   the same for $ at its end. */
static const int eflag_sets[] = {0, REG_NOTBOL, REG_NOTEOL};

int main(void)
{
    for (size_t c = 0; c < sizeof cases / sizeof *cases; c++) {
        regex_t re;
        int r = regcomp(&re, cases[c].pat, cases[c].flags);
        /* The line is begun before the result is tested, so a rejected pattern also leaves its
           error code in the output to be compared. */
        printf("%d /%s/ comp %d", cases[c].flags, cases[c].pat, r);
        if (r) {
            printf("\n");
            /* Skips regfree as well, since after a failed regcomp the contents of re are
               undefined. */
            continue;
        }
        /* re_nsub is a size_t, so the cast is needed to suit %d. */
        printf(" nsub %d\n", (int)re.re_nsub);
        for (size_t s = 0; s < sizeof subjects / sizeof *subjects; s++) {
            for (size_t e = 0; e < sizeof eflag_sets / sizeof *eflag_sets; e++) {
                /* Six pairs hold the whole match and five groups. No pattern in the table has more
                   than three groups, so the last pairs show how surplus entries are filled, which
                   POSIX sets at -1. */
                regmatch_t m[6];
                /* -7 is an offset regexec has no reason to store, unlike the -1 of an unused
                   group. A pair the call leaves untouched therefore prints as a recognisable,
                   repeatable value instead of whatever was on the stack. */
                for (int i = 0; i < 6; i++)
                    m[i].rm_so = m[i].rm_eo = -7;
                r = regexec(&re, subjects[s], 6, m, eflag_sets[e]);
                /* Drops the line for a plain non-match under REG_NOTBOL or REG_NOTEOL, which keeps
                   the output short. Nothing is lost, because a match on one side only still shows
                   as an extra line. For "^a" on "a", the plain run prints 0,1, the REG_NOTBOL run
                   prints nothing and the REG_NOTEOL run prints 0,1 again. */
                if (e && r == REG_NOMATCH)
                    continue;
                /* The prefix names the subject's index and the value of the execution flags, not
                   their index. Since some lines are left out, each one has to identify itself. */
                printf("  %zu.%d:", s, eflag_sets[e]);
                /* Offsets mean nothing after a failed call, so only the code is printed. */
                if (r) {
                    printf(" %d\n", r);
                    continue;
                }
                /* Under REG_NOSUB the array is not read. */
                int n = (cases[c].flags & REG_NOSUB) ? 0 : 6;
                for (int i = 0; i < n; i++)
                    printf(" %d,%d", m[i].rm_so, m[i].rm_eo);
                /* With REG_NOSUB the line ends right after its prefix, which still records that
                   the subject matched. */
                printf("\n");
            }
        }
        /* re is compiled anew for the next entry, so it has to be released within the loop. */
        regfree(&re);
    }
    return 0;
}
