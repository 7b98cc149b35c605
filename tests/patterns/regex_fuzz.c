/* Fuzzing regcomp and regexec: random strings of pattern syntax and
 * mutations of well-formed patterns, in both flavours under random
 * flags, in the C and the UTF-8 locale.  Every pattern must compile or
 * fail with a known code; every match must be well formed (offsets in
 * the subject, each group inside the match or -1,-1) and agree with the
 * REG_NOSUB answer; nothing may crash, and the whole run has a time
 * bound (the test's timeout).
 * vela-test: cflags=-fno-builtin
 * vela-test: timeout=300 */
#include <locale.h>
#include <regex.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* Fixed start, so each run makes the same patterns and a failure can be repeated. It must not be
   zero: the shifts and XORs in rnd would then give zero for ever. */
static unsigned seed = 2718281;

/* Xorshift generator: returns a number from 0 to n - 1 and advances the shared seed. n must not be
   zero, as it divides. Adding or removing a call changes everything generated after it. */
static unsigned rnd(unsigned n)
{
    seed ^= seed << 13;
    seed ^= seed >> 17;
    seed ^= seed << 5;
    return seed % n;
}

/* Pieces are joined blindly, so many are left open on purpose, such as "[:" or "\\x{". The byte
   \xff is a character in the C locale but an invalid sequence in UTF-8. */
static const char *const tokens[] = {
    "a", "b", "c", ".", "*", "+", "?", "|", "(", ")", "[", "]", "^", "$", "\\", "{", "}", ",",
    "1", "2", "255", "0", "-", "\\(", "\\)", "\\{", "\\}", "\\|", "\\1", "\\2", "\\w", "\\W", "\\s",
    "\\b", "\\B", "\\<", "\\>", "\\x41", "\\x{", "[:alpha:]", "[:", ":]", "[.", "[=", "é", "\xff",
    "\n", "ab", "(a|b)", "[^a]", "{2,3}", "{1,}", "a*", "\\d",
};

static const char *const seeds[] = {
    "(a|ab)(c|bcd)(d*)", "^([a-c]+)\\1?$", "x{2,5}y?", "(((a)b)c)*", "[[:alnum:]_]+@[a-z]+",
    "\\(a*\\)*\\1", "a\\{1,3\\}b", "(^|[^a])b$", "([ab]*)(b|a)\\>", "[]a-]+|\\<x",
};

int main(void)
{
    /* The last subject is split in two literals because "\xffa" would be read as one hex escape. */
    static const char *const subjects[] = {
        "", "a", "ab", "abcd", "aabbcc", "xyzzy", "a\nb", "ab ab", "é", "a1b2", "((a))", "aaaaaaaaaa",
        "bcdabcd", "x@y", "\xff" "a",
    };
    char pat[128];
    int failures = 0, compiled = 0, matched = 0;
    for (int round = 0; round < 30000 && failures < 10; round++) {
        if (round == 15000)
            setlocale(LC_ALL, "C.UTF-8");
        size_t n = 0;
        if (rnd(2)) {
            int k = 1 + (int)rnd(8);
            for (int i = 0; i < k; i++) {
                const char *t = tokens[rnd(sizeof tokens / sizeof *tokens)];
                /* Strictly less, to leave room for the terminating null. */
                if (n + strlen(t) < sizeof pat)
                    n += (size_t)sprintf(pat + n, "%s", t);
            }
        } else {
            strcpy(pat, seeds[rnd(sizeof seeds / sizeof *seeds)]);
            n = strlen(pat);
            /* One to three edits; the test of n keeps rnd from dividing by zero. */
            for (int m = 1 + (int)rnd(3); m > 0 && n; m--) {
                size_t at = rnd((unsigned)n);
                switch (rnd(3)) {
                case 0: pat[at] = "()[]{}*+?|\\^$.a-"[rnd(17)]; break;
                /* Deletes one byte. The count n - at takes the terminator along: for "abcd" and at
                   1, three bytes move, "cd" and the null. */
                case 1: memmove(pat + at, pat + at + 1, n - at); n--; break;
                default:
                    if (n + 1 < sizeof pat) {
                        memmove(pat + at + 1, pat + at, n - at + 1);
                        pat[at] = "()[]{}*+?|\\"[rnd(11)];
                        n++;
                    }
                }
            }
        }
        pat[n] = 0;
        int flags = (int)rnd(16);
        regex_t re;
        int r = regcomp(&re, pat, flags);
        if (r) {
            /* REG_NOMATCH lies outside this range, since only regexec may return it. */
            if (r < REG_BADPAT || r > REG_BADRPT) {
                printf("FAIL /%s/ %d: regcomp gave %d\n", pat, flags, r);
                failures++;
            }
            continue;
        }
        compiled++;
        for (size_t s = 0; s < sizeof subjects / sizeof *subjects; s++) {
            const char *subj = subjects[s];
            int len = (int)strlen(subj);
            regmatch_t m[5];
            int eflags = (int)rnd(4);
            r = regexec(&re, subj, 5, m, eflags);
            /* Asking for no offsets may let the matcher take another path, but the answer must be
               the same. */
            int r0 = regexec(&re, subj, 0, NULL, eflags);
            if (r != r0 || (r && r != REG_NOMATCH)) {
                printf("FAIL /%s/ %d on \"%s\": %d, without sub-matches %d\n", pat, flags, subj, r, r0);
                failures++;
                continue;
            }
            /* Under REG_NOSUB m is not filled in, so only the return codes can be compared. */
            if (r || (flags & REG_NOSUB))
                continue;
            matched++;
            int bad = m[0].rm_so < 0 || m[0].rm_so > m[0].rm_eo || m[0].rm_eo > len;
            for (size_t g = 1; g < 5; g++) {
                if (m[g].rm_so == -1 && m[g].rm_eo == -1)
                    continue;
                /* An entry past the last group must be -1,-1: with three groups, m[4] may not be
                   set. A half-set pair such as -1,3 fails too, as its start lies before the match. */
                bad |= g > re.re_nsub || m[g].rm_so < m[0].rm_so || m[g].rm_eo > m[0].rm_eo ||
                       m[g].rm_so > m[g].rm_eo;
            }
            if (bad) {
                printf("FAIL /%s/ %d on \"%s\": malformed match", pat, flags, subj);
                for (int g = 0; g < 5; g++)
                    printf(" %d,%d", m[g].rm_so, m[g].rm_eo);
                printf("\n");
                failures++;
            }
        }
        regfree(&re);
    }
    printf("%d compiled, %d matches checked\n", compiled, matched);
    return failures != 0;
}
