/* What the peer cannot check: the POSIX sub-match rules where the peer
 * does not follow them, the extensions, the choices where this library
 * differs on purpose, every error code, and regerror's truncation.
 *
 * Where the peer deviates:
 *  - (a|ab)(c|bcd)(d*) on abcd: the peer reports 0-1, 1-4, 4-4; POSIX
 *    wants each sub-pattern, left to right, as long as the overall match
 *    allows, so the first group takes "ab" and the others "c" and "d".
 *  - ((a)|b)* on ab and its relatives: the peer keeps group 2 from the
 *    first turn of the iteration; POSIX reports a group nested in another
 *    only within the enclosing group's last match, where it took no part.
 * vela-test: cflags=-fno-builtin */
#include <regex.h>
#include <stdio.h>
#include <string.h>

static int failures;

static void check(int flags, const char *pat, const char *subj, int eflags, const char *want)
{
    regex_t re;
    char got[200];
    int r = regcomp(&re, pat, flags);
    if (r) {
        snprintf(got, sizeof got, "E%d", r);
    } else {
        regmatch_t m[8];
        r = regexec(&re, subj, 8, m, eflags);
        if (r) {
            snprintf(got, sizeof got, "nomatch%s", r == REG_NOMATCH ? "" : "?");
        } else {
            size_t n = 0;
            for (size_t i = 0; i <= re.re_nsub && i < 8; i++)
                n += snprintf(got + n, sizeof got - n, "%s%d,%d", i ? " " : "", m[i].rm_so, m[i].rm_eo);
        }
        regfree(&re);
    }
    if (strcmp(got, want)) {
        printf("FAIL /%s/ flags %d on \"%s\" eflags %d: got %s, want %s\n", pat, flags, subj, eflags, got, want);
        failures++;
    }
}

#define E REG_EXTENDED

int main(void)
{
    /* POSIX sub-matches where the peer deviates. */
    check(E, "(a|ab)(c|bcd)(d*)", "abcd", 0, "0,4 0,2 2,3 3,4");
    check(E, "(a|ab)(bc|c)?", "abc", 0, "0,3 0,2 2,3");
    check(E, "(a|ab)(bc|c)?", "xabcx", 0, "1,4 1,3 3,4");
    check(E, "((a)|b)*", "ab", 0, "0,2 1,2 -1,-1");
    check(E, "(a|(b))+", "ba", 0, "0,2 1,2 -1,-1");
    check(E, "((a)|(b))+", "ab", 0, "0,2 1,2 -1,-1 1,2");
    check(E, "((a?)|b)*", "ab", 0, "0,2 1,2 -1,-1");
    /* The same rules where the peer agrees (anchoring the walk). */
    check(E, "(wee|week)(knights|night)", "weeknights", 0, "0,10 0,3 3,10");
    check(E, "(aba|a*b)*", "ababa", 0, "0,5 2,5");
    check(E, "(a*)*", "b", 0, "0,0 0,0");
    check(E, "(a*)+", "aa", 0, "0,2 0,2");
    check(E, "(a*){2,3}", "aa", 0, "0,2 2,2");
    check(E, "(a|b)*(b|a)", "ab", 0, "0,2 0,1 1,2");
    check(E, "a*", "baaa", 0, "0,0");
    check(E, "(x)?(y)?", "y", 0, "0,1 -1,-1 0,1");

    /* Counts. */
    check(E, "a{2,3}", "aaaa", 0, "0,3");
    check(0, "a\\{2,3\\}", "aaaa", 0, "0,3");
    check(E, "a{2", "aa", 0, "E10");
    check(E, "a{,3}", "aa", 0, "E10");
    check(E, "a{256}", "aa", 0, "E10");
    check(E, "a{1,32767}", "aa", 0, "E10");
    check(E, "(a{1000}){1000}", "aa", 0, "E10");
    check(E, "a{3,2}", "aa", 0, "E10");
    check(E, "a{1x}", "aa", 0, "E10");
    check(0, "a\\{1", "aa", 0, "E10");
    check(0, "a\\{1,2}", "aa", 0, "E10");
    check(E, "a{255}", "a", 0, "nomatch");

    /* Flavours. */
    check(E, "*a", "a", 0, "E13");
    check(E, "a|*b", "b", 0, "E13");
    check(E, "(+a)", "a", 0, "E13");
    check(E, "{1}", "a", 0, "E13");
    check(0, "*a", "*a", 0, "0,2");
    check(0, "\\(*a\\)", "*a", 0, "0,2 0,2");
    check(0, "^*a", "*a", 0, "0,2");
    check(0, "\\{1\\}a", "a", 0, "E13");
    check(0, "\\+a", "a", 0, "E13");
    check(E, "a)", "a)", 0, "0,2");
    check(E, "(a", "a", 0, "E8");
    check(E, "((a)", "a", 0, "E8");
    check(0, "\\(a", "a", 0, "E8");
    check(0, "a\\)", "a", 0, "E8");
    check(0, "a|b", "a|b", 0, "0,3");
    check(0, "a\\|b", "b", 0, "0,1");
    check(0, "\\(a\\)\\1", "aa", 0, "0,2 0,1");
    check(E, "(a)\\1", "a1", 0, "0,2 0,1");
    check(0, "\\(a\\)\\2", "aa", 0, "E6");
    check(0, "\\1\\(a\\)", "aa", 0, "E6");
    check(REG_ICASE, "\\(a\\)\\1", "aA", 0, "nomatch");
    check(REG_ICASE, "\\(a\\)\\1", "AA", 0, "0,2 0,1");
    /* Back-references: the whole match is the longest; the loop of empty
     * turns ends. */
    check(0, "\\(a*\\)*\\1", "b", 0, "0,0 0,0");
    check(0, "\\(a*\\)\\1*b", "aaab", 0, "0,4 0,3");
    check(0, "\\(a\\|ab\\)\\(c\\|bcd\\)\\1", "abcdab", 0, "0,5 0,1 1,4");
    check(0, "\\(a\\1\\)", "aa", 0, "E6");

    /* Brackets. */
    check(E, "[[:foo:]]", "a", 0, "E4");
    check(E, "[[:alphanumericx:]]", "a", 0, "E4");
    check(E, "[[.a.]]", "a", 0, "E3");
    check(E, "[[=a=]]", "a", 0, "E3");
    check(E, "[a-[.z.]]", "a", 0, "E3");
    check(E, "[z-a]", "a", 0, "E11");
    check(E, "[a-c-e]", "a", 0, "E11");
    check(E, "[[:alpha:]-z]", "a", 0, "E11");
    check(E, "[a-[:alpha:]]", "a", 0, "E11");
    check(E, "[abc", "a", 0, "E7");
    check(E, "[", "a", 0, "E7");
    check(E, "[^", "a", 0, "E7");
    check(E, "[]", "a", 0, "E7");
    check(E, "[[:alpha:]", "a", 0, "E7");
    check(E, "[]a]", "]", 0, "0,1");
    check(E, "[^]a]", "]ab", 0, "2,3");
    check(E, "[a-z--0]+", "z-/0", 0, "0,4");
    check(E, "[a-z--0]", "1", 0, "nomatch");
    check(E | REG_ICASE, "[a-c]", "B", 0, "0,1");
    check(E | REG_ICASE, "[^a-c]", "B", 0, "nomatch");
    check(E | REG_NEWLINE, "a[^b]c", "a\nc", 0, "nomatch");
    check(E, "a[^b]c", "a\nc", 0, "0,3");

    /* Escapes. */
    check(E, "\\x41", "A", 0, "0,1");
    check(E, "\\x{41}", "A", 0, "0,1");
    check(E, "\\x414", "A4", 0, "0,2");
    check(E, "\\x{41", "A", 0, "E9");
    check(E, "\\x{110000}", "A", 0, "E2");
    check(E, "a\\", "a", 0, "E5");
    check(0, "\\", "a", 0, "E5");
    check(E, "\\t\\n\\r\\f\\a\\e", "\t\n\r\f\a\033", 0, "0,6");
    check(E, "\\d+\\D", "x12y", 0, "1,4");
    check(E, "\\s\\S", "a b", 0, "1,3");
    check(E, "\\w+\\W", "ab_1-", 0, "0,5");
    check(E | REG_NEWLINE, "a\\Wb", "a\nb", 0, "nomatch");
    check(0, "a\\+b\\?", "aab", 0, "0,3");
    check(E, "\\<a", "ba a", 0, "3,4");
    check(E, "a\\>", "ab a", 0, "3,4");
    /* A word boundary needs a word character on one side: at the start
     * of the text the previous character counts as none. */
    check(E, "\\b ", " x", 0, "nomatch");
    check(E, "\\B ", " x", 0, "0,1");
    check(E, "x\\b", "x", 0, "0,1");

    /* Anchors and execution flags. */
    check(E, "^a", "abc", REG_NOTBOL, "nomatch");
    check(E, "c$", "abc", REG_NOTEOL, "nomatch");
    check(E | REG_NEWLINE, "^b", "a\nb", 0, "2,3");
    check(E | REG_NEWLINE, "^b", "a\nb", REG_NOTBOL, "2,3");
    check(E | REG_NEWLINE, "a$", "a\nb", REG_NOTEOL, "0,1");
    check(E, "^b", "a\nb", 0, "nomatch");
    check(E | REG_NEWLINE, "a.b", "a\nb", 0, "nomatch");

    /* Every compile error has been seen above but REG_ESPACE: a pattern
     * whose expansion is too large, and nesting deeper than the parser
     * takes, fail cleanly. */
    check(E, "((a{255}){255}){255}", "a", 0, "E12");
    {
        static char deep[200001];
        for (int i = 0; i < 100000; i++)
            deep[i] = '(', deep[100000 + i] = ')';
        check(E, deep, "", 0, "E12");
    }

    /* REG_NOSUB: no sub-match is written. */
    {
        regex_t re;
        regmatch_t m[2] = {{-5, -5}, {-5, -5}};
        if (regcomp(&re, "(a)", E | REG_NOSUB) || regexec(&re, "a", 2, m, 0) || m[0].rm_so != -5 ||
            re.re_nsub != 1) {
            printf("FAIL REG_NOSUB wrote sub-matches or lost re_nsub\n");
            failures++;
        }
        regfree(&re);
        /* Entries beyond re_nsub and groups that took no part: -1. */
        regmatch_t k[4] = {{-5, -5}, {-5, -5}, {-5, -5}, {-5, -5}};
        if (regcomp(&re, "(a)|(b)", E) || regexec(&re, "b", 4, k, 0) || k[1].rm_so != -1 ||
            k[1].rm_eo != -1 || k[2].rm_so != 0 || k[3].rm_so != -1 || k[3].rm_eo != -1) {
            printf("FAIL unused entries not -1\n");
            failures++;
        }
        regfree(&re);
    }

    /* regerror: the length of the message plus one whatever the buffer;
     * the text cut to the buffer and terminated. */
    {
        char buf[64];
        memset(buf, 'X', sizeof buf);
        size_t n = regerror(REG_BADBR, NULL, buf, 0);
        if (n != 23 || buf[0] != 'X') {
            printf("FAIL regerror size 0: %zu\n", n);
            failures++;
        }
        n = regerror(REG_BADBR, NULL, buf, 1);
        if (n != 23 || buf[0] != 0 || buf[1] != 'X') {
            printf("FAIL regerror size 1\n");
            failures++;
        }
        n = regerror(REG_BADBR, NULL, buf, 5);
        if (n != 23 || strcmp(buf, "Inva")) {
            printf("FAIL regerror size 5: %s\n", buf);
            failures++;
        }
        n = regerror(REG_BADBR, NULL, buf, 23);
        if (n != 23 || strcmp(buf, "Invalid contents of {}")) {
            printf("FAIL regerror exact: %s\n", buf);
            failures++;
        }
        n = regerror(99, NULL, buf, sizeof buf);
        if (n != 14 || strcmp(buf, "Unknown error")) {
            printf("FAIL regerror 99: %s\n", buf);
            failures++;
        }
        n = regerror(-1, NULL, buf, sizeof buf);
        if (n != 14 || strcmp(buf, "Unknown error")) {
            printf("FAIL regerror -1: %s\n", buf);
            failures++;
        }
        static const char *const texts[] = {
            "No error", "No match", "Invalid regexp", "Unknown collating element",
            "Unknown character class name", "Trailing backslash", "Invalid back reference",
            "Missing ']'", "Missing ')'", "Missing '}'", "Invalid contents of {}",
            "Invalid character range", "Out of memory", "Repetition not preceded by valid expression",
        };
        for (int code = 0; code <= REG_BADRPT; code++) {
            n = regerror(code, NULL, buf, sizeof buf);
            if (strcmp(buf, texts[code]) || n != strlen(texts[code]) + 1) {
                printf("FAIL regerror %d: %s\n", code, buf);
                failures++;
            }
        }
    }
    if (failures)
        return 1;
    printf("ok\n");
    return 0;
}
