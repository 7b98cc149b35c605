/* Hostile patterns and subjects: the search without back-references is
 * one pass (nested iterations such as (a*)*b on a long subject finish at
 * once), counts expand within their limits, very long and deeply nested
 * patterns compile or fail cleanly, back-reference patterns over a^n end
 * in polynomial time, and every allocation failure inside regcomp and
 * regexec gives REG_ESPACE with nothing left allocated.
 * vela-test: cflags=-fno-builtin
 * vela-test: timeout=300 */
#include <regex.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

/* A replacement allocator that can be told to fail: the Nth call from
 * now fails, and the number of live blocks is counted. */
static char arena[256 << 20];
static size_t used;
static long fail_at = -1, calls, live;

static void *take(size_t n)
{
    if (fail_at >= 0 && ++calls == fail_at)
        return NULL;
    n = (n + 15) & ~(size_t)15;
    if (used + n + 16 > sizeof arena)
        return NULL;
    char *p = arena + used + 16;
    *(size_t *)(p - 16) = n;
    used += n + 16;
    live++;
    return p;
}

void *malloc(size_t n) { return take(n); }
void free(void *p)
{
    if (p)
        live--;
}
void *calloc(size_t a, size_t b)
{
    if (b && a > (size_t)-1 / b)
        return NULL;
    void *p = take(a * b);
    if (p)
        memset(p, 0, a * b);
    return p;
}
void *realloc(void *p, size_t n)
{
    void *q = take(n);
    if (q && p) {
        size_t old = *(size_t *)((char *)p - 16);
        memcpy(q, p, old < n ? old : n);
        live--;
    }
    return q;
}

static int failures;

static double now(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec + t.tv_nsec * 1e-9;
}

/* Compiles and runs pat on subj; the result and sub-matches 0 and 1
 * must be as given, within `limit` seconds. */
static void run(int flags, const char *pat, const char *subj, int want, int so, int eo, int g1so, int g1eo,
                double limit, const char *what)
{
    double t0 = now();
    regex_t re;
    int r = regcomp(&re, pat, flags);
    regmatch_t m[2] = {{-9, -9}, {-9, -9}};
    if (!r) {
        r = regexec(&re, subj, 2, m, 0);
        regfree(&re);
    } else {
        r = 100 + r;
    }
    double t = now() - t0;
    if (r != want || (!r && (m[0].rm_so != so || m[0].rm_eo != eo || m[1].rm_so != g1so || m[1].rm_eo != g1eo))) {
        printf("FAIL %s: got %d %d-%d %d-%d\n", what, r, m[0].rm_so, m[0].rm_eo, m[1].rm_so, m[1].rm_eo);
        failures++;
    } else if (t > limit) {
        printf("FAIL %s: %.1f s\n", what, t);
        failures++;
    }
}

static char *repeat(const char *unit, int n, const char *tail)
{
    size_t u = strlen(unit);
    char *s = malloc(u * n + strlen(tail) + 1);
    for (int i = 0; i < n; i++)
        memcpy(s + i * u, unit, u);
    strcpy(s + u * n, tail);
    return s;
}

int main(void)
{
    const int E = REG_EXTENDED;
    char *a20k = repeat("a", 20000, "");
    char *a20kb = repeat("a", 20000, "b");
    run(E, "(a*)*b", a20k, REG_NOMATCH, 0, 0, 0, 0, 20, "(a*)*b on a^20000");
    run(E, "(a*)*b", a20kb, 0, 0, 20001, 0, 20000, 20, "(a*)*b on a^20000 b");
    run(E, "(a|aa)*c", a20k, REG_NOMATCH, 0, 0, 0, 0, 20, "(a|aa)*c on a^20000");
    run(E, "(a|aa)*", a20k, 0, 0, 20000, 19998, 20000, 20, "(a|aa)* on a^20000");
    run(E, "((a{1,10}){1,10}){1,10}", a20k, 0, 0, 1000, 900, 1000, 20, "nested counts");
    run(E, "(a{0,255}){0,255}b", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaab", 0, 0, 46, 0, 45, 60,
        "(a{0,255}){0,255}b");
    run(E, "(a{255}){255}", "aaaa", REG_NOMATCH, 0, 0, 0, 0, 60, "(a{255}){255} compiles");

    /* 100 KB patterns: a literal, and an alternation of 50,000 branches. */
    char *lit = repeat("a", 100000, "");
    /* Work is bounded by subject length times program size: every start
     * offset stays alive along the literal. */
    run(E, lit, a20k + 18000, REG_NOMATCH, 0, 0, 0, 0, 20, "100 KB literal");
    char *alts = repeat("ab|", 33333, "(a)");
    run(E, alts, "xxa", 0, 2, 3, 2, 3, 30, "100 KB alternation");
    char *nest = repeat("(", 300, "a");
    char *nested = repeat(")", 300, "");
    char *deep = malloc(strlen(nest) + strlen(nested) + 1);
    strcpy(deep, nest);
    strcat(deep, nested);
    run(E, deep, "xa", 0, 1, 2, 1, 2, 20, "300 nested groups");

    /* Back-references over a^n: polynomial, not exponential. */
    char *a300 = repeat("a", 300, "");
    run(0, "\\(a*\\)*\\1", a300, 0, 0, 300, 300, 300, 60, "\\(a*\\)*\\1 on a^300");
    run(0, "\\(a*\\)\\1*b", a300, REG_NOMATCH, 0, 0, 0, 0, 60, "\\(a*\\)\\1*b on a^300");

    /* Allocation failures: the Nth call from the start of regcomp fails,
     * for every N until one run needs no failure. */
    static const struct {
        int flags;
        const char *pat, *subj;
    } pats[] = {
        {REG_EXTENDED, "(a|b)*c[[:alpha:]x-z]{2,4}", "abcxyz"},
        {0, "\\(a*\\)b\\1", "aabaa"},
        {REG_EXTENDED | REG_ICASE, "^(x+)(y|z)?$", "XXz"},
        {REG_EXTENDED, "(a|b){1,60}[[:digit:]]{3}", "abab123"},
    };
    for (size_t i = 0; i < sizeof pats / sizeof *pats; i++) {
        for (long n = 1;; n++) {
            long before = live;
            calls = 0;
            fail_at = n;
            regex_t re;
            regmatch_t m[3];
            int rc = regcomp(&re, pats[i].pat, pats[i].flags);
            int rx = -1;
            if (!rc) {
                rx = regexec(&re, pats[i].subj, 3, m, 0);
                regfree(&re);
            }
            long reached = calls;
            fail_at = -1;
            if ((rc && rc != REG_ESPACE) || (!rc && rx && rx != REG_ESPACE) || live != before) {
                printf("FAIL /%s/ with call %ld failing: regcomp %d regexec %d, %ld blocks leaked\n",
                       pats[i].pat, n, rc, rx, live - before);
                failures++;
                break;
            }
            if (reached < n) {  /* nothing failed: done */
                printf("/%s/: %ld allocations failed in turn\n", pats[i].pat, n - 1);
                if (n == 1) {
                    printf("FAIL the allocator was not called\n");
                    failures++;
                }
                if (rc || rx) {
                    printf("FAIL /%s/ without failures: %d %d\n", pats[i].pat, rc, rx);
                    failures++;
                }
                break;
            }
        }
    }
    if (!failures)
        printf("ok\n");
    return failures != 0;
}
