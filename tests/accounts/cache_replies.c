/* The cache client against a scripted daemon (cache_replies.py): right
 * replies in the other byte order or a byte at a time are read; wrong
 * ones (zero, huge or wrapping lengths, short replies, a name or id other
 * than the key's, version 3, strings without their NUL, silence) give
 * EIO or ENOMEM and never a record; a refusing daemon reads as "not
 * found".
 * vela-test: driver=cache_replies.py
 */
#include "../lib/check.h"
#include <errno.h>
#include <grp.h>
#include <pwd.h>
#include <stdio.h>
#include <string.h>

enum { kFound = -1 };

static void user_cases(void)
{
    static const struct {
        const char *key;
        int want; /* kFound, 0 (not found) or the error */
    } cases[] = {
        {"ok-user", kFound},  {"le-user", kFound}, {"chunked", kFound},  {"notfound", 0},
        {"zerolen", EIO},     {"hugelen", ENOMEM}, {"biglen", ENOMEM},   {"shortbody", EIO},
        {"shorthead", EIO},   {"mismatch", EIO},   {"version3", EIO},    {"nonul", EIO},
        {"innernul", EIO},    {"silent", EIO},
    };
    for (size_t i = 0; i < sizeof cases / sizeof *cases; i++) {
        CASE_AT(i);
        errno = 4321;
        struct passwd *p = getpwnam(cases[i].key);
        int want = cases[i].want;
        CHECK_INT(p != NULL, want == kFound);
        CHECK_INT(errno, want > 0 ? want : 4321);
        if (p) {
            CHECK_STR(p->pw_name, cases[i].key);
            CHECK_STR(p->pw_passwd, "x");
            CHECK_UINT(p->pw_uid, 5001);
            CHECK_UINT(p->pw_gid, 5002);
            CHECK_STR(p->pw_gecos, "Scripted");
            CHECK_STR(p->pw_dir, "/home/ok");
            CHECK_STR(p->pw_shell, "/bin/sh");
        }
        /* The reentrant form returns the same error. */
        struct passwd pw, *res = &pw;
        char buf[1024];
        CHECK_INT(getpwnam_r(cases[i].key, &pw, buf, sizeof buf, &res), want > 0 ? want : 0);
        CHECK_INT(res != NULL, want == kFound);
    }
    check_case = -1;
    struct passwd *p = getpwuid(5001);
    CHECK(p && !strcmp(p->pw_name, "ok-user") && p->pw_uid == 5001);
    errno = 0;
    CHECK(getpwuid(5009) == NULL); /* answered for another uid */
    CHECK_INT(errno, EIO);
}

static void group_cases(void)
{
    static const struct {
        const char *key;
        int want;
        int members;
    } cases[] = {
        {"ok-group", kFound, 3}, {"le-group", kFound, 3}, {"nomembers", kFound, 0}, {"memzero", EIO, 0},
        {"memsplit", EIO, 0},    {"memwrap", ENOMEM, 0},  {"hugecount", ENOMEM, 0}, {"shortcount", EIO, 0},
        {"grp-mismatch", EIO, 0}, {"no-such-group", EIO, 0},
    };
    static const char *const names[] = {"m1", "member-two", "m3"};
    for (size_t i = 0; i < sizeof cases / sizeof *cases; i++) {
        CASE_AT(i);
        errno = 4321;
        struct group *g = getgrnam(cases[i].key);
        int want = cases[i].want;
        CHECK_INT(g != NULL, want == kFound);
        CHECK_INT(errno, want > 0 ? want : 4321);
        if (g) {
            CHECK_STR(g->gr_name, cases[i].key);
            CHECK_UINT(g->gr_gid, 6001);
            for (int m = 0; m < cases[i].members; m++)
                CHECK_STR(g->gr_mem[m], names[m]);
            CHECK(g->gr_mem[cases[i].members] == NULL);
        }
    }
    check_case = -1;
    struct group *g = getgrgid(6001);
    CHECK(g && !strcmp(g->gr_name, "ok-group"));
    errno = 0;
    CHECK(getgrgid(6009) == NULL);
    CHECK_INT(errno, EIO);

    /* A reply's record in the caller's buffer: the smallest size that
     * works, then one byte less. */
    static char buf[4096];
    struct group gr, *res;
    size_t lo = 0, hi = sizeof buf;
    CHECK_INT(getgrnam_r("le-group", &gr, buf, hi, &res), 0);
    while (hi - lo > 1) {
        size_t mid = (lo + hi) / 2;
        if (getgrnam_r("le-group", &gr, buf, mid, &res) == 0 && res)
            hi = mid;
        else
            lo = mid;
    }
    CHECK_INT(getgrnam_r("le-group", &gr, buf, hi - 1, &res), ERANGE);
    CHECK(res == NULL);
    CHECK_INT(getgrnam_r("le-group", &gr, buf + 3, hi, &res), 0);
    CHECK(res && !strcmp(res->gr_mem[1], "member-two") && !res->gr_mem[3]);
}

static void list_cases(void)
{
    /* Base 7000; the file lists gl-user in users (100); the daemon says
     * 7001, 7002 and 100; the file's group 7002 does not list the user. */
    static const struct {
        const char *user;
        int want; /* the count, or -1 */
        int err;
    } cases[] = {
        {"gl-user", 3, 0}, {"le-gl", 2, 0}, {"gl-notfound", 1, 0}, {"gl-short", -1, EIO}, {"silent", -1, EIO},
    };
    for (size_t i = 0; i < sizeof cases / sizeof *cases; i++) {
        CASE_AT(i);
        gid_t got[8];
        int n = 8;
        errno = 4321;
        CHECK_INT(getgrouplist(cases[i].user, 7000, got, &n), cases[i].want);
        CHECK_INT(errno, cases[i].err ? cases[i].err : 4321);
        if (cases[i].want == 3) {
            CHECK_UINT(got[0], 7000);
            CHECK_UINT(got[1], 100);
            CHECK_UINT(got[2], 7001);
        }
        if (cases[i].want == 2) { /* the file does not list le-gl in users */
            CHECK_UINT(got[0], 7000);
            CHECK_UINT(got[1], 7001);
        }
    }
    check_case = -1;
    gid_t one;
    int n = 1;
    CHECK_INT(getgrouplist("gl-user", 7000, &one, &n), -1);
    CHECK_INT(n, 3);
    CHECK_UINT(one, 7000);
}

/* Right replies with random bytes changed: each lookup gives the record
 * asked for, whole, or an error, and never crashes. */
static void fuzz_cases(void)
{
    enum { kRounds = 300 };
    for (int i = 0; i < kRounds; i++) {
        CASE_AT(i);
        char key[32];
        snprintf(key, sizeof key, "fuzz-%d", i);
        errno = 4321;
        struct passwd *p = getpwnam(key);
        if (p) {
            CHECK_STR(p->pw_name, key);
            CHECK(strlen(p->pw_passwd) + strlen(p->pw_gecos) + strlen(p->pw_dir) + strlen(p->pw_shell) < 64);
        } else {
            CHECK(errno == EIO || errno == ENOMEM || errno == 4321);
        }
        errno = 4321;
        struct group *g = getgrnam(key);
        if (g) {
            CHECK_STR(g->gr_name, key);
            size_t total = strlen(g->gr_passwd);
            for (char **m = g->gr_mem; *m; m++)
                total += strlen(*m) + 1;
            CHECK(total < 64);
        } else {
            CHECK(errno == EIO || errno == ENOMEM || errno == 4321);
        }
    }
    check_case = -1;
}

int main(int argc, char **argv)
{
    if (argc != 2 || strcmp(argv[1], "run"))
        SKIP("run by cache_replies.py");
    user_cases();
    group_cases();
    list_cases();
    fuzz_cases();
    /* The daemon stops listening, its socket stays: refused means absent. */
    getpwnam("quit");
    errno = 4321;
    CHECK(getpwnam("after-quit") == NULL);
    CHECK(getgrgid(6001) == NULL);
    CHECK_INT(errno, 4321);
    return check_done();
}
