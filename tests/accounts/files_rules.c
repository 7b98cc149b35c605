/* This library's own rules for account files, where other libraries
 * differ: a passwd line needs all seven fields; ids are plain runs of
 * decimal digits within 32 bits; members split at every comma; shadow
 * entries come from /etc/tcb/NAME/shadow when it exists; a last line
 * without a line feed is whole; reentrant forms need room for the record
 * found, whatever long lines came before it; not found leaves errno alone.
 * vela-test: prefix=rules_root
 */
#include "../lib/check.h"
#include <errno.h>
#include <grp.h>
#include <pwd.h>
#include <shadow.h>
#include <stdlib.h>
#include <string.h>

static void passwd_rules(void)
{
    static const struct {
        const char *name;
        int found;
        unsigned uid;
        const char *shell;
    } cases[] = {
        {"root", 1, 0, "/bin/sh"},
        {"short", 0, 0, NULL},     /* six fields */
        {"neguid", 0, 0, NULL},    /* a sign is no digit */
        {"emptyuid", 0, 0, NULL},  /* not read as root */
        {"emptygid", 0, 0, NULL},
        {"spaceuid", 0, 0, NULL},
        {"hugeuid", 0, 0, NULL},   /* 2^32 */
        {"maxuid", 1, 4294967295u, "/bin/sh"},
        {"colons", 1, 1010, "/bin/sh:with:colons"},
        {":lead", 1, 1011, "/bin/sh"},
        {"u", 1, 1012, "/bin/tcsh"}, /* the last line, without a line feed */
    };
    for (size_t i = 0; i < sizeof cases / sizeof *cases; i++) {
        CASE_AT(i);
        errno = 4321;
        struct passwd *p = getpwnam(cases[i].name);
        CHECK_INT(p != NULL, cases[i].found);
        if (p) {
            CHECK_UINT(p->pw_uid, cases[i].uid);
            CHECK_STR(p->pw_shell, cases[i].shell);
        } else {
            CHECK_INT(errno, 4321); /* not found is no error */
        }
    }
    check_case = -1;
    struct passwd *p = getpwuid(4294967295u);
    CHECK(p && !strcmp(p->pw_name, "maxuid"));
}

static void group_rules(void)
{
    struct group *g = getgrnam("holes");
    CHECK(g != NULL);
    if (g) {
        static const char *const want[] = {"a", "", "b", "", NULL};
        for (int i = 0; i < 5; i++) {
            CASE_AT(i);
            CHECK_STR(g->gr_mem[i], want[i]);
        }
        check_case = -1;
    }
    CHECK(getgrnam("short") == NULL);  /* no member field at all */
    CHECK(getgrnam("spaced") == NULL);
    g = getgrgid(403);
    CHECK(g && !strcmp(g->gr_mem[0], "solo") && !g->gr_mem[1]);
}

/* The smallest buffer a reentrant lookup takes: every smaller one gives
 * ERANGE with a null result, and the record it gives equals the static
 * form's. */
static size_t smallest_pw(const char *name)
{
    static char buf[4096];
    struct passwd pw, *res;
    size_t lo = 0, hi = sizeof buf; /* lo fails, hi works */
    CHECK_INT(getpwnam_r(name, &pw, buf, hi, &res), 0);
    while (hi - lo > 1) {
        size_t mid = (lo + hi) / 2;
        int r = getpwnam_r(name, &pw, buf, mid, &res);
        if (r == 0 && res)
            hi = mid;
        else
            lo = mid;
    }
    errno = 0;
    res = &pw;
    CHECK_INT(getpwnam_r(name, &pw, buf, hi - 1, &res), ERANGE);
    CHECK(res == NULL);
    CHECK_INT(errno, ERANGE);
    /* A buffer that is exactly large enough, at its very end of a bigger
     * one, so that writing past it would show. */
    memset(buf, 0x5a, sizeof buf);
    char *at = buf + sizeof buf - 64 - hi;
    CHECK_INT(getpwnam_r(name, &pw, at, hi, &res), 0);
    CHECK(res == &pw);
    struct passwd *s = getpwnam(name);
    CHECK(s && res && !strcmp(s->pw_gecos, res->pw_gecos) && !strcmp(s->pw_shell, res->pw_shell) &&
          s->pw_uid == res->pw_uid);
    for (int i = 0; i < 64; i++)
        CHECK_INT(buf[sizeof buf - 64 + i], 0x5a);
    return hi;
}

static void reentrant_sizes(void)
{
    /* The record's five strings, after a 5,000-byte line. */
    CHECK_UINT(smallest_pw("u"), sizeof "u" + sizeof "x" + sizeof "last line" + sizeof "/home/u" + sizeof "/bin/tcsh");

    static char buf[4096];
    struct group gr, *res;
    size_t lo = 0, hi = sizeof buf;
    CHECK_INT(getgrnam_r("holes", &gr, buf, hi, &res), 0);
    while (hi - lo > 1) {
        size_t mid = (lo + hi) / 2;
        if (getgrnam_r("holes", &gr, buf, mid, &res) == 0 && res)
            hi = mid;
        else
            lo = mid;
    }
    /* After an 800-member line: the strings, five member pointers and
     * what aligning them may take (15 bytes), wherever the buffer lies. */
    CHECK_UINT(hi, sizeof "holes" + sizeof "x" + sizeof "a" + sizeof "" + sizeof "b" + sizeof "" + 5 * sizeof(char *) + 15);
    CHECK_INT(getgrnam_r("holes", &gr, buf, hi - 1, &res), ERANGE);
    CHECK(res == NULL);
    /* Any alignment of the caller's buffer works at the smallest size. */
    for (int off = 0; off < 16; off++) {
        CASE_AT(off);
        CHECK_INT(getgrnam_r("holes", &gr, buf + off, hi, &res), 0);
        CHECK(res && !strcmp(res->gr_mem[2], "b") && !res->gr_mem[4] && ((unsigned long)res->gr_mem & 3) == 0);
    }
    check_case = -1;
}

static void shadow_rules(void)
{
    struct spwd sp, *res;
    char buf[512];
    /* The per-user file is preferred when it exists, even without the entry. */
    CHECK_INT(getspnam_r("alice", &sp, buf, sizeof buf, &res), 0);
    CHECK(res && !strcmp(res->sp_pwdp, "in-tcb-file") && res->sp_flag == 70);
    CHECK_INT(getspnam_r("bob", &sp, buf, sizeof buf, &res), 0);
    CHECK(res == NULL);
    /* A per-user file reached through a symbolic link, or not a file. */
    CHECK_INT(getspnam_r("linked", &sp, buf, sizeof buf, &res), ELOOP);
    CHECK_INT(getspnam_r("dirent", &sp, buf, sizeof buf, &res), EINVAL);
    static const char *const bad[] = {"", ".alice", "a/b", ".."};
    for (int i = 0; i < 4; i++) {
        CASE_AT(i);
        CHECK_INT(getspnam_r(bad[i], &sp, buf, sizeof buf, &res), EINVAL);
        CHECK(res == NULL);
    }
    check_case = -1;
    /* The name's length plus 100 bytes is the least buffer. */
    CHECK_INT(getspnam_r("root", &sp, buf, 103, &res), ERANGE);
    CHECK_INT(getspnam_r("root", &sp, buf, 104, &res), 0);
    CHECK(res && res->sp_max == 99999 && res->sp_inact == -1 && res->sp_expire == -1 && res->sp_flag == (unsigned long)-1);
    /* A name too long for a per-user path. */
    char longname[300];
    memset(longname, 'n', sizeof longname - 1);
    longname[sizeof longname - 1] = 0;
    char big[1024];
    CHECK_INT(getspnam_r(longname, &sp, big, sizeof big, &res), EINVAL);

    static const struct {
        const char *name;
        int found;
        long expire;
        unsigned long flag;
    } cases[] = {
        {"empties", 1, -1, (unsigned long)-1},
        {"sixnum", 0, 0, 0},
        {"letters", 0, 0, 0},
        {"toolong", 0, 0, 0},
        {"last", 1, 20000, 12345}, /* the last line, without a line feed */
        {"nobody", 0, 0, 0},
    };
    for (size_t i = 0; i < sizeof cases / sizeof *cases; i++) {
        CASE_AT(i);
        errno = 4321;
        struct spwd *s = getspnam(cases[i].name);
        CHECK_INT(s != NULL, cases[i].found);
        CHECK_INT(errno, 4321);
        if (s) {
            CHECK_INT(s->sp_expire, cases[i].expire);
            CHECK_UINT(s->sp_flag, cases[i].flag);
            CHECK_INT(s->sp_lstchg, strcmp(cases[i].name, "empties") ? 19000 : -1);
        }
    }
    check_case = -1;
    /* getspnam's own buffer is 256 bytes.  The rest of a longer line is
     * skipped, never read as a line of its own (one such rest starts with
     * "last:"), and a longer line of the name asked for is ERANGE. */
    struct spwd *s = getspnam("last");
    CHECK(s && !strcmp(s->sp_pwdp, "$1$x$y"));
    errno = 0;
    CHECK(getspnam("huge") == NULL);
    CHECK_INT(errno, ERANGE);
    CHECK_INT(getspnam_r("huge", &sp, big, sizeof big, &res), 0);
    CHECK(res && strlen(res->sp_pwdp) == 300 && res->sp_flag == 7);
    /* A 157-byte name is too long for it. */
    memset(longname, 'm', 157);
    longname[157] = 0;
    errno = 0;
    CHECK(getspnam(longname) == NULL);
    CHECK_INT(errno, ERANGE);

    CHECK(getspent() == NULL);
    CHECK_INT(lckpwdf(), 0);
    CHECK_INT(ulckpwdf(), 0);
}

int main(void)
{
    passwd_rules();
    group_rules();
    reentrant_sizes();
    shadow_rules();
    return check_done();
}
