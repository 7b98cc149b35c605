/* Lookups over fixture passwd and group files, against the peer: comment
 * and blank lines, a 100 KB gecos field, a 3,000-member group, ids that are
 * not numbers, duplicate names and ids (the first wins), an empty shell and
 * member list, and last lines without a final line feed (which keep their
 * last character).
 * vela-test: prefix=files_root
 * vela-test: diff
 */
#include <errno.h>
#include <grp.h>
#include <pwd.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* Long fields are shown by length and ends. */
static void show_str(const char *s)
{
    size_t n = strlen(s);
    if (n <= 40)
        printf("[%s]", s);
    else
        printf("[%zu bytes %c..%c]", n, s[0], s[n - 1]);
}

static void show_pw(const struct passwd *p)
{
    if (!p) {
        printf("none\n");
        return;
    }
    show_str(p->pw_name);
    show_str(p->pw_passwd);
    printf(" %u %u ", (unsigned)p->pw_uid, (unsigned)p->pw_gid);
    show_str(p->pw_gecos);
    show_str(p->pw_dir);
    show_str(p->pw_shell);
    printf("\n");
}

static void show_gr(const struct group *g)
{
    if (!g) {
        printf("none\n");
        return;
    }
    show_str(g->gr_name);
    show_str(g->gr_passwd);
    printf(" %u", (unsigned)g->gr_gid);
    size_t n = 0;
    unsigned long sum = 0;
    for (char **m = g->gr_mem; *m; m++, n++)
        for (const char *c = *m; *c; c++)
            sum = sum * 31 + (unsigned char)*c;
    printf(" %zu members", n);
    if (n)
        printf(" first %s last %s sum %lu", g->gr_mem[0], g->gr_mem[n - 1], sum);
    printf("\n");
}

int main(void)
{
    static const char *const users[] = {"root", "alice", "big", "bob", "shared", "carol", "nonnum",
                                        "badgid", "missing", "", "caro", "carol:x"};
    for (size_t i = 0; i < sizeof users / sizeof *users; i++) {
        printf("getpwnam(%s): ", users[i]);
        show_pw(getpwnam(users[i]));
    }
    static const unsigned uids[] = {0, 1000, 1001, 1003, 1004, 1005, 2000, 12, 99999};
    for (size_t i = 0; i < sizeof uids / sizeof *uids; i++) {
        printf("getpwuid(%u): ", uids[i]);
        show_pw(getpwuid(uids[i]));
    }
    static const char *const groups[] = {"root", "users", "crowd", "empty", "wheel", "nonnum", "missing"};
    for (size_t i = 0; i < sizeof groups / sizeof *groups; i++) {
        printf("getgrnam(%s): ", groups[i]);
        show_gr(getgrnam(groups[i]));
    }
    static const unsigned gids[] = {0, 100, 101, 200, 300, 10, 30, 5};
    for (size_t i = 0; i < sizeof gids / sizeof *gids; i++) {
        printf("getgrgid(%u): ", gids[i]);
        show_gr(getgrgid(gids[i]));
    }

    /* The reentrant forms with room to spare give the same records. */
    static char buf[300000];
    struct passwd pw, *pr;
    struct group gr, *grr;
    printf("getpwnam_r(big): %d ", getpwnam_r("big", &pw, buf, sizeof buf, &pr));
    show_pw(pr);
    printf("getpwuid_r(1004): %d ", getpwuid_r(1004, &pw, buf, sizeof buf, &pr));
    show_pw(pr);
    printf("getpwnam_r(missing): %d %s\n", getpwnam_r("missing", &pw, buf, sizeof buf, &pr), pr ? "found" : "none");
    printf("getgrnam_r(crowd): %d ", getgrnam_r("crowd", &gr, buf, sizeof buf, &grr));
    show_gr(grr);
    printf("getgrgid_r(10): %d ", getgrgid_r(10, &gr, buf, sizeof buf, &grr));
    show_gr(grr);
    printf("getpwnam_r(alice, 8 bytes): %d %s\n", getpwnam_r("alice", &pw, buf, 8, &pr), pr ? "found" : "none");
    printf("getgrnam_r(users, 8 bytes): %d %s\n", getgrnam_r("users", &gr, buf, 8, &grr), grr ? "found" : "none");

    /* Enumeration: every entry in order, again after setpwent, and from
     * the start after endpwent. */
    for (int pass = 0; pass < 2; pass++) {
        struct passwd *p;
        int n = 0;
        while ((p = getpwent())) {
            printf("getpwent %d: ", n++);
            show_pw(p);
            if (pass == 1 && n == 2)
                break;
        }
        if (pass == 0)
            setpwent();
        else
            endpwent();
    }
    printf("after endpwent: ");
    show_pw(getpwent());
    endpwent();
    struct group *g;
    for (int n = 0; (g = getgrent()); n++) {
        printf("getgrent %d: ", n);
        show_gr(g);
    }
    endgrent();

    /* The same file through a caller's stream. */
    FILE *f = fopen("/etc/passwd", "r");
    struct passwd *p;
    int n = 0;
    while ((p = fgetpwent(f)))
        printf("fgetpwent %d: %s\n", n++, p->pw_name);
    fclose(f);
    f = fopen("/etc/group", "r");
    n = 0;
    while ((g = fgetgrent(f)))
        printf("fgetgrent %d: %s %u\n", n++, g->gr_name, (unsigned)g->gr_gid);
    fclose(f);

    /* getgrouplist: the base group first, then each group listing the user. */
    gid_t list[16];
    int ng = 16;
    int r = getgrouplist("alice", 1000, list, &ng);
    printf("getgrouplist(alice): %d, %d:", r, ng);
    for (int i = 0; i < ng && i < 16; i++)
        printf(" %u", (unsigned)list[i]);
    printf("\n");
    ng = 2;
    r = getgrouplist("alice", 1000, list, &ng);
    printf("getgrouplist(alice, 2): %d, %d: %u %u\n", r, ng, (unsigned)list[0], (unsigned)list[1]);
    ng = 16;
    r = getgrouplist("m2999", 7, list, &ng);
    printf("getgrouplist(m2999): %d, %d: %u %u\n", r, ng, (unsigned)list[0], (unsigned)list[1]);
    return 0;
}
