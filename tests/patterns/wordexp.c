/* wordexp through /bin/sh: quoting, variables and field splitting, the
 * characters refused before any shell runs, WRDE_NOCMD refusing every
 * form of command substitution (checked by the command's side effect: a
 * file it would create), WRDE_UNDEF, syntax errors, and the vector
 * flags WRDE_APPEND, WRDE_DOOFFS and WRDE_REUSE with wordfree.
 * vela-test: cflags=-fno-builtin */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>
#include <wordexp.h>

/* Expands strings with wordexp and compares the outcome with an expected text, counting mismatches
   in failures, which decides the exit status. main first sets the environment variables that the
   expansions read, then passes most cases through check(). The vector flags are tested on a
   wordexp_t of main's own, because check() frees its vector after each successful call. */
static int failures;

/* want: the words joined by '|', or "#N" for the error N. */
static void check(const char *words, int flags, const char *want)
{
    wordexp_t we;
    char got[512] = "";
    int r = wordexp(words, &we, flags);
    if (r) {
        /* The numbers follow the header's error codes: the cases below expect 2 for a refused
           character, 3 for an undefined variable, 4 for a refused command and 5 for a syntax
           error. */
        snprintf(got, sizeof got, "#%d", r);
    } else {
        for (size_t i = 0; i < we.we_wordc; i++) {
            if (i)
                strcat(got, "|");
            strncat(got, we.we_wordv[i], sizeof got - strlen(got) - 2);
        }
        if (we.we_wordv[we.we_wordc]) {
            printf("FAIL [%s]: vector not null-terminated\n", words);
            failures++;
        }
        wordfree(&we);
        /* The struct is read after wordfree on purpose: both fields must have been cleared. */
        if (we.we_wordv || we.we_wordc) {
            printf("FAIL [%s]: wordfree left the vector\n", words);
            failures++;
        }
    }
    /* No words and one empty word both join to "", so $EMPTY and its quoted form expect the same
       text. */
    if (strcmp(got, want)) {
        printf("FAIL [%s] flags %d: got \"%s\", want \"%s\"\n", words, flags, got, want);
        failures++;
    }
}

int main(void)
{
    if (access("/bin/sh", X_OK) != 0) {
        printf("SKIP: no /bin/sh to expand the words with\n");
        /* 77 is the customary exit status for a skipped test. */
        return 77;
    }
    /* The two spaces show splitting: unquoted they separate two words, quoted they survive intact. */
    setenv("X", "1  2", 1);
    setenv("EMPTY", "", 1);
    setenv("HOME", "/home/tester", 1);
    unsetenv("NOPE");

    /* Quoting, variables, field splitting. */
    check("a b", 0, "a|b");
    check("  a   b  ", 0, "a|b");
    check("\"a b\" c", 0, "a b|c");
    check("'a  b' \"c  d\"", 0, "a  b|c  d");
    check("a\\ b", 0, "a b");
    check("$X", 0, "1|2");
    check("\"$X\"", 0, "1  2");
    check("${X}x", 0, "1|2x");
    check("'$X'", 0, "$X");
    check("$EMPTY", 0, "");
    check("\"$EMPTY\"", 0, "");
    check("${NOPE:-dflt}", 0, "dflt");
    check("$((6*7))", 0, "42");
    check("~", 0, "/home/tester");
    check("~/x", 0, "/home/tester/x");
    /* $1 is unset and vanishes, while $# gives 0, leaving one word. */
    check("$1 $#", 0, "0");
    check("", 0, "");
    check("\"a;b|c&d<e>f(g)h{i}j\"", 0, "a;b|c&d<e>f(g)h{i}j");
    check("a\\;b", 0, "a;b");
    check("\"line\nbreak\"", 0, "line\nbreak");
    check("$(echo sub)", 0, "sub");
    check("`echo back`", 0, "back");

    /* Characters that would end the words or start a command. */
    static const char *const bad[] = {"a;b", "a|b", "a&b", "a<b", "a>b", "(a)", "a{b", "a}b", "a\nb", "a)"};
    for (size_t i = 0; i < sizeof bad / sizeof *bad; i++) {
        check(bad[i], 0, "#2");
        check(bad[i], WRDE_NOCMD, "#2");
    }

    /* WRDE_NOCMD: no form of command substitution may run. */
    char flag[64], cmd[200];
    /* The process id keeps parallel runs apart, and the unlink ensures that a file found later was
       made by this run. */
    snprintf(flag, sizeof flag, "/tmp/vela-wordexp-%d", (int)getpid());
    unlink(flag);
    /* Each entry serves as a snprintf format with a single argument, so it must contain exactly
       one %s and no other conversion. */
    static const char *const forms[] = {
        "$(touch %s)", "`touch %s`", "\"$(touch %s)\"", "\"`touch %s`\"", "x$(touch %s)y",
        "${NOPE:-$(touch %s)}", "$((touch %s) )", "$(( $(touch %s) ))", "\"${NOPE:-`touch %s`}\"",
        "$(( '$(touch %s)' ))", "$(( \"$(touch %s)\" ))", "\"${NOPE:-'$(touch %s)'}\"",
    };
    for (size_t i = 0; i < sizeof forms / sizeof *forms; i++) {
        snprintf(cmd, sizeof cmd, forms[i], flag);
        check(cmd, WRDE_NOCMD, "#4");
        if (access(flag, F_OK) == 0) {
            printf("FAIL [%s]: the command ran under WRDE_NOCMD\n", cmd);
            failures++;
            unlink(flag);
        }
    }
    /* Quoted or escaped substitution is plain text, so WRDE_NOCMD must let it through. The same
       goes for arithmetic, even where it opens with three parentheses. */
    check("'$(touch x)' '`touch x`'", WRDE_NOCMD, "$(touch x)|`touch x`");
    check("\"\\$(x)\"", WRDE_NOCMD, "$(x)");
    check("$((1+2))", WRDE_NOCMD, "3");
    check("$(((1+2)*3))", WRDE_NOCMD, "9");

    /* Errors. */
    check("\"abc", 0, "#5");
    check("'abc", 0, "#5");
    check("a\\", 0, "#5");
    check("$NOPE", WRDE_UNDEF, "#3");
    check("\"$NOPE\"", WRDE_UNDEF, "#3");
    check("$X", WRDE_UNDEF, "1|2");
    check("$NOPE", 0, "");

    /* The vector flags. */
    wordexp_t we;
    int r = wordexp("a b", &we, 0);
    /* The |= keeps an error from either call. After appending, the count is 3 and "c" is at index
       2. */
    r |= wordexp("c", &we, WRDE_APPEND);
    if (r || we.we_wordc != 3 || strcmp(we.we_wordv[2], "c") || we.we_wordv[3] || we.we_offs) {
        printf("FAIL WRDE_APPEND\n");
        failures++;
    }
    /* WRDE_REUSE releases the old vector itself, so no wordfree comes first. */
    r = wordexp("d e", &we, WRDE_REUSE);
    if (r || we.we_wordc != 2 || strcmp(we.we_wordv[0], "d") || we.we_wordv[2]) {
        printf("FAIL WRDE_REUSE\n");
        failures++;
    }
    wordfree(&we);
    /* we_offs must be set before the call. Slots 0 and 1 stay null, f, g and h take 2 to 4, and
       the terminator is at 5, while we_wordc counts only the 3 words. */
    we.we_offs = 2;
    r = wordexp("f g", &we, WRDE_DOOFFS);
    r |= wordexp("h", &we, WRDE_DOOFFS | WRDE_APPEND);
    if (r || we.we_offs != 2 || we.we_wordc != 3 || we.we_wordv[0] || we.we_wordv[1] ||
        strcmp(we.we_wordv[2], "f") || strcmp(we.we_wordv[4], "h") || we.we_wordv[5]) {
        printf("FAIL WRDE_DOOFFS\n");
        failures++;
    }
    wordfree(&we);
    we.we_offs = 0x10000000;
    if (wordexp("a", &we, WRDE_DOOFFS) != WRDE_NOSPACE || we.we_wordv || we.we_wordc) {
        printf("FAIL an offset past the limit\n");
        failures++;
    }
    if (!failures)
        printf("ok\n");
    return failures != 0;
}
