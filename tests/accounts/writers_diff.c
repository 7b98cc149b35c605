/* putpwent, putgrent and putspent: each record read back with fgetpwent,
 * fgetgrent and fgetspent equals the one written (-1 numbers as empty
 * shadow fields, a null shadow password as an empty one), the file holds
 * exactly the lines expected, and a stream that cannot be written makes
 * each writer fail.
 * vela-test: diff
 */
#include <grp.h>
#include <pwd.h>
#include <shadow.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static int failures;
#define EXPECT(c) \
    do { \
        if (!(c)) { \
            printf("line %d: %s does not hold\n", __LINE__, #c); \
            failures++; \
        } \
    } while (0)

static char *mem_a[] = {"alice", "bob", "a-much-longer-member-name", NULL};
static char *mem_none[] = {NULL};
static const struct passwd pws[] = {
    {"alice", "x", 1000, 1000, "Alice Archer,Room 1,,", "/home/alice", "/bin/sh"},
    {"nobody", "*", 65534, 65534, "", "/nonexistent", ""},
    {"max", "", 4294967295u, 0, "g", "/", "/bin/bash"},
};
static const struct group grs[] = {
    {"staff", "x", 50, mem_a},
    {"empty", "", 4294967294u, mem_none},
};
static const struct spwd sps[] = {
    {"alice", "$6$salt$hash", 19000, 0, 99999, 7, -1, -1, (unsigned long)-1},
    {"bob", NULL, 0, 1, 2, 3, 4, 5, 6},
    {"carol", "!", -1, -1, -1, -1, -1, -1, 12345},
};

int main(void)
{
    FILE *f = tmpfile();
    for (size_t i = 0; i < sizeof pws / sizeof *pws; i++)
        EXPECT(putpwent(&pws[i], f) == 0);
    rewind(f);
    for (size_t i = 0; i < sizeof pws / sizeof *pws; i++) {
        struct passwd *p = fgetpwent(f);
        EXPECT(p && !strcmp(p->pw_name, pws[i].pw_name) && !strcmp(p->pw_passwd, pws[i].pw_passwd) &&
               p->pw_uid == pws[i].pw_uid && p->pw_gid == pws[i].pw_gid &&
               !strcmp(p->pw_gecos, pws[i].pw_gecos) && !strcmp(p->pw_dir, pws[i].pw_dir) &&
               !strcmp(p->pw_shell, pws[i].pw_shell));
    }
    EXPECT(fgetpwent(f) == NULL);
    fclose(f);

    f = tmpfile();
    for (size_t i = 0; i < sizeof grs / sizeof *grs; i++)
        EXPECT(putgrent(&grs[i], f) == 0);
    rewind(f);
    for (size_t i = 0; i < sizeof grs / sizeof *grs; i++) {
        struct group *g = fgetgrent(f);
        EXPECT(g && !strcmp(g->gr_name, grs[i].gr_name) && !strcmp(g->gr_passwd, grs[i].gr_passwd) &&
               g->gr_gid == grs[i].gr_gid);
        for (int m = 0; g && grs[i].gr_mem[m]; m++)
            EXPECT(g->gr_mem[m] && !strcmp(g->gr_mem[m], grs[i].gr_mem[m]));
    }
    fclose(f);

    f = tmpfile();
    for (size_t i = 0; i < sizeof sps / sizeof *sps; i++)
        EXPECT(putspent(&sps[i], f) == 0);
    rewind(f);
    for (size_t i = 0; i < sizeof sps / sizeof *sps; i++) {
        struct spwd *s = fgetspent(f);
        const struct spwd *w = &sps[i];
        EXPECT(s && !strcmp(s->sp_namp, w->sp_namp) && !strcmp(s->sp_pwdp, w->sp_pwdp ? w->sp_pwdp : "") &&
               s->sp_lstchg == w->sp_lstchg && s->sp_min == w->sp_min && s->sp_max == w->sp_max &&
               s->sp_warn == w->sp_warn && s->sp_inact == w->sp_inact && s->sp_expire == w->sp_expire &&
               s->sp_flag == w->sp_flag);
    }
    /* The bytes themselves. */
    rewind(f);
    char line[256];
    while (fgets(line, sizeof line, f))
        printf("%s", line);
    fclose(f);

    /* Output errors: an unbuffered stream on a full device fails at once. */
    f = fopen("/dev/full", "w");
    if (f) {
        setvbuf(f, NULL, _IONBF, 0);
        EXPECT(putpwent(&pws[0], f) == -1);
        clearerr(f);
        EXPECT(putgrent(&grs[0], f) == -1);
        clearerr(f);
        EXPECT(putspent(&sps[0], f) == -1);
        fclose(f);
    } else {
        printf("no /dev/full\n");
    }
    /* A read-only stream takes no output either. */
    f = tmpfile();
    FILE *ro = fopen("/dev/null", "r");
    EXPECT(putpwent(&pws[1], ro) == -1);
    EXPECT(putspent(&sps[1], ro) == -1);
    EXPECT(putgrent(&grs[1], ro) == -1);
    fclose(ro);
    fclose(f);
    printf("%d failures\n", failures);
    return failures != 0;
}
