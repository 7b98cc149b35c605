/* Users and groups the files lack come from the cache daemon: records by
 * name and by id with all their strings, the reentrant forms with their
 * ERANGE bound, getgrouplist merging the daemon's answer with the group
 * file, and initgroups installing the result.  Arguments (from the
 * driver): a machine user's seven fields, a machine group's name, gid and
 * members, and a user in supplementary groups with its base gid and the
 * list expected ("-" when the machine has none).
 * vela-test: driver=daemon_lookup.py
 */
#include "../lib/check.h"
#include <errno.h>
#include <grp.h>
#include <pwd.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static int cmp_gid(const void *a, const void *b)
{
    gid_t x = *(const gid_t *)a, y = *(const gid_t *)b;
    return x < y ? -1 : x > y;
}

static void check_user(const struct passwd *p, char **a)
{
    CHECK(p != NULL);
    if (!p)
        return;
    CHECK_STR(p->pw_name, a[0]);
    CHECK_UINT(p->pw_uid, strtoul(a[1], 0, 10));
    CHECK_UINT(p->pw_gid, strtoul(a[2], 0, 10));
    CHECK_STR(p->pw_gecos, a[3]);
    CHECK_STR(p->pw_dir, a[4]);
    CHECK_STR(p->pw_shell, a[5]);
    CHECK(p->pw_passwd != NULL);
}

static void check_group(const struct group *g, char **a)
{
    CHECK(g != NULL);
    if (!g)
        return;
    CHECK_STR(g->gr_name, a[0]);
    CHECK_UINT(g->gr_gid, strtoul(a[1], 0, 10));
    char joined[4096] = "";
    for (char **m = g->gr_mem; *m; m++) {
        if (m != g->gr_mem)
            strcat(joined, ",");
        strcat(joined, *m);
    }
    CHECK_STR(joined, a[2]);
}

static char big[1 << 16];

int main(int argc, char **argv)
{
    if (argc != 13)
        SKIP("run by daemon_lookup.py");
    char **user = argv + 1, **group = argv + 7;
    uid_t uid = strtoul(user[1], 0, 10);
    gid_t gid = strtoul(group[1], 0, 10);

    check_user(getpwnam(user[0]), user);
    check_user(getpwuid(uid), user);
    check_group(getgrnam(group[0]), group);
    check_group(getgrgid(gid), group);
    /* The file still comes first. */
    struct passwd *p = getpwnam("alice");
    CHECK(p && p->pw_uid == 4001 && !strcmp(p->pw_gecos, "Alice only in the file"));
    /* Neither has it: not found, errno as it was. */
    errno = 4321;
    CHECK(getpwnam("no-such-user-anywhere") == NULL);
    CHECK(getgrnam("no-such-group-anywhere") == NULL);
    CHECK(getpwuid(3999999999u) == NULL);
    CHECK_INT(errno, 4321);

    /* The reentrant forms over a daemon reply: the smallest buffer that
     * works, and one byte less. */
    struct passwd pw, *pr;
    size_t lo = 0, hi = sizeof big;
    CHECK_INT(getpwnam_r(user[0], &pw, big, hi, &pr), 0);
    check_user(pr, user);
    while (hi - lo > 1) {
        size_t mid = (lo + hi) / 2;
        if (getpwnam_r(user[0], &pw, big, mid, &pr) == 0 && pr)
            hi = mid;
        else
            lo = mid;
    }
    CHECK_INT(getpwnam_r(user[0], &pw, big, hi - 1, &pr), ERANGE);
    CHECK(pr == NULL);
    CHECK_INT(getpwuid_r(uid, &pw, big, hi, &pr), 0);
    check_user(pr, user);
    struct group gr, *grr;
    CHECK_INT(getgrgid_r(gid, &gr, big, sizeof big, &grr), 0);
    check_group(grr, group);
    CHECK_INT(getgrnam_r(group[0], &gr, big, 8, &grr), ERANGE);
    CHECK(grr == NULL);

    if (strcmp(argv[10], "-") == 0) {
        check_put("note: the machine has no user in a supplementary group; getgrouplist not checked\n");
        return check_done();
    }
    const char *member = argv[10];
    gid_t base = strtoul(argv[11], 0, 10);
    gid_t want[64];
    int nwant = 0;
    for (char *s = argv[12], *e; *s && nwant < 64; s = *e ? e + 1 : e)
        want[nwant++] = strtoul(s, &e, 10);
    gid_t got[64];
    int n = 64;
    CHECK_INT(getgrouplist(member, base, got, &n), nwant);
    CHECK_INT(n, nwant);
    if (n == nwant) {
        CHECK_UINT(got[0], base);
        qsort(got + 1, n - 1, sizeof *got, cmp_gid);
        qsort(want + 1, n - 1, sizeof *want, cmp_gid);
        for (int i = 0; i < n; i++) {
            CASE_AT(i);
            CHECK_UINT(got[i], want[i]);
        }
        check_case = -1;
    }
    /* Too small a list: -1, and the count it needed. */
    n = 1;
    CHECK_INT(getgrouplist(member, base, got, &n), -1);
    CHECK_INT(n, nwant);
    CHECK_UINT(got[0], base);

    CHECK_INT(initgroups(member, base), 0);
    gid_t now[64];
    int k = getgroups(64, now);
    CHECK_INT(k, nwant);
    if (k == nwant) {
        qsort(now, k, sizeof *now, cmp_gid);
        qsort(want, nwant, sizeof *want, cmp_gid);
        CHECK_MEM(now, want, k * sizeof *now);
    }
    return check_done();
}
