/* Multibyte patterns and subjects: in a UTF-8 locale a character is a
 * whole sequence (offsets stay in bytes), brackets and ranges hold code
 * points, REG_ICASE folds non-ASCII letters, word assertions know
 * non-ASCII letters, and invalid sequences are REG_BADPAT in a pattern
 * and REG_NOMATCH in a subject.  In the C locale every byte is a
 * character.
 * vela-test: cflags=-fno-builtin */
#include <locale.h>
#include <regex.h>
#include <stdio.h>
#include <string.h>

static int failures;

static void check(int flags, const char *pat, const char *subj, const char *want)
{
    regex_t re;
    char got[100];
    int r = regcomp(&re, pat, flags);
    if (r) {
        snprintf(got, sizeof got, "E%d", r);
    } else {
        regmatch_t m[3];
        r = regexec(&re, subj, 3, m, 0);
        if (r)
            snprintf(got, sizeof got, "nomatch%s", r == REG_NOMATCH ? "" : "?");
        else if (re.re_nsub)
            snprintf(got, sizeof got, "%d,%d %d,%d", m[0].rm_so, m[0].rm_eo, m[1].rm_so, m[1].rm_eo);
        else
            snprintf(got, sizeof got, "%d,%d", m[0].rm_so, m[0].rm_eo);
        regfree(&re);
    }
    if (strcmp(got, want)) {
        printf("FAIL /%s/ %d on \"%s\": got %s, want %s\n", pat, flags, subj, got, want);
        failures++;
    }
}

int main(void)
{
    const int E = REG_EXTENDED;
    /* The C locale: bytes. */
    check(E, "^.$", "\xc3\xa9", "nomatch");
    check(E, "^..$", "\xc3\xa9", "0,2");
    check(E, "\xe9", "caf\xe9", "3,4");
    check(E, "[\xe0-\xff]+", "a\xe9\xfc", "1,3");
    check(E, "a.b", "a\xffz\xff" "a\xfe" "b", "4,7");

    if (!setlocale(LC_ALL, "C.UTF-8")) {
        printf("SKIP: no C.UTF-8 locale\n");
        return 77;
    }
    check(E, "é", "café", "3,5");
    check(E, "^.$", "é", "0,2");
    check(E, "caf.", "café", "0,5");
    check(E, "(.)(.)", "日本", "0,6 0,3");
    check(E, "[à-ÿ]+", "aéü", "1,5");
    check(E, "[^à-ÿ]+", "éaü", "2,3");
    check(E, "[a-z--é]", "è", "0,2");
    check(E, "[ä-a]", "a", "E11");
    check(E, "[[:alpha:]]+", "żółw!", "0,7");
    check(E, "[[:upper:]]", "aбВ", "3,5");
    check(E, "\\w+", "naïve café", "0,6");
    check(E, "\\W", "naïve café", "6,7");
    check(E, "\\<c", "éc c", "4,5");
    check(E, "é\\>", "éé é", "2,4");
    check(E, "\\x{e9}", "café", "3,5");
    check(E, "\\x{1F600}", "a😀", "1,5");
    check(0, "\\(é\\)\\1", "éé", "0,4 0,2");
    check(E | REG_ICASE, "É", "café", "3,5");
    check(E | REG_ICASE, "straße", "STRAßE", "0,7");
    check(E | REG_ICASE, "[à-ÿ]", "À", "0,2");
    check(E | REG_ICASE, "σ", "ΑΣ", "2,4");
    check(E | REG_ICASE, "[^é]", "É", "nomatch");
    check(E | REG_ICASE, "[[:lower:]]", "Ж", "0,2");
    check(0 | REG_ICASE, "\\(é\\)\\1", "éÉ", "nomatch");
    /* Invalid sequences. */
    check(E, "\xff", "a", "E2");
    check(E, "a\xc3", "a", "E2");
    check(E, "[\xe9]", "a", "E2");
    check(E, "[a-\xe9]", "a", "E2");
    check(E, "\\\xe9", "a", "E2");
    check(E, "b", "a\xff" "b", "nomatch");
    check(E, "b", "\xc3(b", "nomatch");
    /* The search reads no further than it must: an invalid byte after
     * a finished match is never seen, one right after it is (the end of
     * a match is tested against the next character). */
    check(E, "a", "ab\xff", "0,1");
    check(E, "a", "a\xff", "nomatch");
    if (!failures)
        printf("ok\n");
    return failures != 0;
}
