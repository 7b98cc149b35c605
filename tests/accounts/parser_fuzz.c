/* Fuzzes the passwd, group and shadow line parsers (through fgetpwent,
 * fgetgrent, fgetspent and sgetspent) with mutated lines.  Each result is
 * compared with a plain model of the file formats written here: the same
 * verdict (entry or skipped line) and, for an entry, the same fields, each
 * lying inside the line as read.  sgetspent's input ends right at an
 * inaccessible page, so that a read past the string faults.
 */
#include "../lib/check.h"
#include "../utilities/pages.h"
#include <grp.h>
#include <limits.h>
#include <pwd.h>
#include <shadow.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

enum { kRounds = 6000, kMaxLine = 120, kMaxFields = 64 };

static unsigned long long rng = 0x9e3779b97f4a7c15ull;
static unsigned next(void)
{
    rng ^= rng << 13;
    rng ^= rng >> 7;
    rng ^= rng << 17;
    return (unsigned)(rng >> 32);
}

static const char *const seeds[] = {
    "root:x:0:0:root:/root:/bin/bash",
    "alice:x:1000:1000:Alice,,,:/home/alice:/bin/sh",
    "users:x:100:alice,bob,carol",
    "empty:x:300:",
    "root:$6$salt$hash:19000:0:99999:7:::",
    "bob:!:1:2:3:4:5:6:7",
};
/* No line feed: a line feed inside would start a second line. */
static const char alphabet[] = "::::,,09-x \t\0a7#";

/* A mutated seed: some bytes replaced, inserted or deleted, maybe a line
 * feed at the end.  Returns the length. */
static size_t make_line(char *out)
{
    const char *s = seeds[next() % (sizeof seeds / sizeof *seeds)];
    size_t n = strlen(s);
    memcpy(out, s, n);
    int edits = 1 + next() % 4;
    for (int e = 0; e < edits; e++) {
        size_t at = n ? next() % n : 0;
        char c = alphabet[next() % (sizeof alphabet - 1)];
        switch (next() % 3) {
        case 0:
            if (n)
                out[at] = c;
            break;
        case 1:
            if (n + 1 < kMaxLine) {
                memmove(out + at + 1, out + at, n - at);
                out[at] = c;
                n++;
            }
            break;
        default:
            if (n) {
                memmove(out + at, out + at + 1, n - at - 1);
                n--;
            }
        }
    }
    if (next() % 2)
        out[n++] = '\n';
    return n;
}

/* The model: the text of the record (up to a line feed or NUL) cut at
 * every ':'. */
static int split(const char *line, size_t len, char fields[][kMaxLine + 1], size_t *count)
{
    char text[kMaxLine + 1];
    size_t n = 0;
    while (n < len && line[n] != '\n' && line[n])
        n++;
    memcpy(text, line, n);
    text[n] = 0;
    size_t k = 0, start = 0;
    for (size_t i = 0; i <= n; i++) {
        /* The first field runs to a ':' after its first character. */
        if (i == n || (text[i] == ':' && !(k == 0 && i == 0))) {
            memcpy(fields[k], text + start, i - start);
            fields[k][i - start] = 0;
            k++;
            start = i + 1;
            if (k == kMaxFields)
                break;
        }
    }
    *count = k;
    return n > 0;
}

static int number(const char *s, unsigned long long max, unsigned long long *v)
{
    if (!*s)
        return 0;
    unsigned long long x = 0;
    for (; *s; s++) {
        if (*s < '0' || *s > '9')
            return 0;
        x = x * 10 + (unsigned)(*s - '0');
        if (x > max)
            return 0;
    }
    *v = x;
    return 1;
}

static int inside(const char *p, const char *lo, const char *hi) { return p >= lo && p < hi; }

static void fuzz_passwd(const char *line, size_t len)
{
    static char f[kMaxFields][kMaxLine + 1];
    size_t k;
    unsigned long long uid, gid;
    int ok = split(line, len, f, &k) && k >= 7 && number(f[2], UINT_MAX, &uid) && number(f[3], UINT_MAX, &gid);
    if (ok && k > 7) {
        /* The shell is the rest of the line, colons and all. */
        for (size_t i = 7; i < k; i++) {
            strcat(f[6], ":");
            strcat(f[6], f[i]);
        }
    }
    FILE *s = fmemopen((void *)line, len, "r");
    struct passwd *p = fgetpwent(s);
    CHECK_INT(p != NULL, ok);
    if (p && ok) {
        CHECK_STR(p->pw_name, f[0]);
        CHECK_STR(p->pw_passwd, f[1]);
        CHECK_UINT(p->pw_uid, uid);
        CHECK_UINT(p->pw_gid, gid);
        CHECK_STR(p->pw_gecos, f[4]);
        CHECK_STR(p->pw_dir, f[5]);
        CHECK_STR(p->pw_shell, f[6]);
        CHECK(inside(p->pw_shell + strlen(p->pw_shell), p->pw_name, p->pw_name + len + 1));
    }
    fclose(s);
}

static void fuzz_group(const char *line, size_t len)
{
    static char f[kMaxFields][kMaxLine + 1];
    size_t k;
    unsigned long long gid;
    int ok = split(line, len, f, &k) && k >= 4 && number(f[2], UINT_MAX, &gid);
    if (ok)
        for (size_t i = 4; i < k; i++) {
            strcat(f[3], ":");
            strcat(f[3], f[i]);
        }
    FILE *s = fmemopen((void *)line, len, "r");
    struct group *g = fgetgrent(s);
    CHECK_INT(g != NULL, ok);
    if (g && ok) {
        CHECK_STR(g->gr_name, f[0]);
        CHECK_STR(g->gr_passwd, f[1]);
        CHECK_UINT(g->gr_gid, gid);
        /* The members joined with ',' give the field back. */
        char joined[kMaxLine + 1] = "";
        for (char **m = g->gr_mem; *m; m++) {
            CHECK(inside(*m, g->gr_name, g->gr_name + len + 1));
            if (m != g->gr_mem)
                strcat(joined, ",");
            strcat(joined, *m);
        }
        CHECK_STR(joined, f[3]);
        CHECK(f[3][0] || !g->gr_mem[0]);
    }
    fclose(s);
}

static void check_shadow(const struct spwd *sp, int ok, char f[][kMaxLine + 1], long *nums)
{
    CHECK_INT(sp != NULL, ok);
    if (!sp || !ok)
        return;
    CHECK_STR(sp->sp_namp, f[0]);
    CHECK_STR(sp->sp_pwdp, f[1]);
    const long got[] = {sp->sp_lstchg, sp->sp_min, sp->sp_max, sp->sp_warn, sp->sp_inact, sp->sp_expire,
                        (long)sp->sp_flag};
    for (int i = 0; i < 7; i++)
        CHECK_INT(got[i], nums[i]);
}

static void fuzz_shadow(const char *line, size_t len, char *guarded)
{
    static char f[kMaxFields][kMaxLine + 1];
    size_t k;
    long nums[7];
    /* Shadow names may be empty: split the first field at its own ':'. */
    int ok = split(line, len, f, &k);
    if (ok && line[0] == ':') {
        /* The model's first-field rule is passwd's; redo it plainly. */
        char text[kMaxLine + 1];
        size_t n = 0;
        while (n < len && line[n] != '\n' && line[n])
            n++;
        memcpy(text, line, n);
        text[n] = 0;
        k = 0;
        for (char *p = text, *q;; p = q + 1) {
            q = strchr(p, ':');
            if (q)
                *q = 0;
            strcpy(f[k++], p);
            if (!q || k == kMaxFields)
                break;
        }
    }
    ok = ok && k == 9;
    for (int i = 0; ok && i < 7; i++) {
        unsigned long long v;
        if (!f[2 + i][0])
            nums[i] = -1;
        else if (number(f[2 + i], LONG_MAX, &v))
            nums[i] = (long)v;
        else
            ok = 0;
    }
    FILE *s = fmemopen((void *)line, len, "r");
    check_shadow(fgetspent(s), ok, f, nums);
    fclose(s);
    /* sgetspent reads the text up to its NUL, with or without the line
     * feed. */
    size_t n = strnlen(line, len);
    char *g = guarded - n - 1;
    memcpy(g, line, n);
    g[n] = 0;
    check_shadow(sgetspent(g), ok, f, nums);
}

int main(void)
{
    char *guarded = (char *)guarded_end();
    if (!guarded)
        SKIP("no guard page could be mapped");
    char line[kMaxLine + 2];
    for (int i = 0; i < kRounds && check_failures < 20; i++) {
        CASE_AT(i);
        size_t len = make_line(line);
        fuzz_passwd(line, len);
        fuzz_group(line, len);
        fuzz_shadow(line, len, guarded);
    }
    return check_done();
}
