/* The GNU reentrant enumerations over the fixture files: a buffer too
 * small gives ERANGE and the same entry comes back once the buffer is
 * large enough; the end of the file is ENOENT.  The same for shadow
 * entries from a stream, and from strings.
 * vela-test: prefix=files_root
 * vela-test: diff
 */
#include <errno.h>
#include <grp.h>
#include <pwd.h>
#include <shadow.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* Each loop below repeats a call with a doubled buffer until the entry fits. The retry does not
   advance n, so a skipped or repeated entry shows up in the numbered output. */
int main(void)
{
    size_t size = 16;
    char *buf = malloc(size);
    struct passwd pw, *p;
    int r, n = 0, ranges = 0;
    while ((r = getpwent_r(&pw, buf, size, &p)) != ENOENT) {
        if (r == ERANGE) {
            if (p)
                printf("ERANGE with a record\n");
            /* The count is printed only as seen or not seen, because the number of doublings
               depends on how much room a library asks for. */
            ranges++;
            buf = realloc(buf, size *= 2);
            continue;
        }
        printf("%d: %d %s %u %zu\n", n++, r, p ? p->pw_name : "(null)", p ? (unsigned)p->pw_uid : 0,
               p ? strlen(p->pw_gecos) : 0);
        /* Any other error is printed once and ends the loop, since repeating the call might never
           reach ENOENT. */
        if (r)
            break;
    }
    printf("passwd: %d entries, ERANGE %s, end %d %s\n", n, ranges ? "seen" : "not seen", r,
           p ? "with a record" : "without a record");
    endpwent();

    struct group gr, *g;
    n = 0;
    /* Only the stated size shrinks; the block from the passwd loop is kept. Its old contents do
       not matter, as each call fills it anew. */
    size = 16;
    ranges = 0;
    while ((r = getgrent_r(&gr, buf, size, &g)) != ENOENT) {
        if (r == ERANGE) {
            ranges++;
            buf = realloc(buf, size *= 2);
            continue;
        }
        size_t m = 0;
        while (g->gr_mem[m])
            m++;
        printf("%d: %d %s %u %zu members\n", n++, r, g->gr_name, (unsigned)g->gr_gid, m);
    }
    printf("group: %d entries, ERANGE %s\n", n, ranges ? "seen" : "not seen");
    endgrent();

    FILE *f = fopen("/etc/passwd", "r");
    size = 16;
    n = 0;
    /* Here ERANGE has to leave the stream at the start of the entry, or the retry would read the
       next one. */
    while ((r = fgetpwent_r(f, &pw, buf, size, &p)) != ENOENT) {
        if (r == ERANGE) {
            buf = realloc(buf, size *= 2);
            continue;
        }
        printf("fgetpwent_r %d: %s\n", n++, p->pw_name);
    }
    fclose(f);
    f = fopen("/etc/group", "r");
    size = 16;
    n = 0;
    while ((r = fgetgrent_r(f, &gr, buf, size, &g)) != ENOENT) {
        if (r == ERANGE) {
            buf = realloc(buf, size *= 2);
            continue;
        }
        printf("fgetgrent_r %d: %s\n", n++, g->gr_name);
    }
    fclose(f);

    /* Shadow entries from a stream and from strings. */
    f = tmpfile();
    /* The first password is 40 characters, so 16 and 32 bytes cannot hold it and the size must
       reach at least 64. The last line has no line feed. */
    fputs("root:$6$long-enough-to-need-a-second-try$hash:19000:0:99999:7:::\nbroken line\n"
          "bob:!:1:2:3:4:5:6:7\nlast:*:::::::", f);
    rewind(f);
    struct spwd sp, *s;
    size = 16;
    n = 0;
    while ((r = fgetspent_r(f, &sp, buf, size, &s)) != ENOENT) {
        if (r == ERANGE) {
            buf = realloc(buf, size *= 2);
            continue;
        }
        printf("fgetspent_r %d: %d %s %s %ld %ld %lu\n", n++, r, s->sp_namp, s->sp_pwdp, s->sp_lstchg, s->sp_inact,
               s->sp_flag);
    }
    fclose(f);
    static const char *const lines[] = {"alice:x:1:2:3:4:5:6:7", "alice:x:1:2:3:4:5:6:7\n", "carol::::::::"};
    for (int i = 0; i < 3; i++) {
        /* Both calls parse the same constant string, so no position needs restoring between the
           8-byte try and the 64-byte one. */
        char small[8], room[64];
        r = sgetspent_r(lines[i], &sp, small, sizeof small, &s);
        printf("sgetspent_r %d small: %d\n", i, r);
        r = sgetspent_r(lines[i], &sp, room, sizeof room, &s);
        printf("sgetspent_r %d: %d %s %ld %lu\n", i, r, s ? s->sp_namp : "none", s ? s->sp_max : 0,
               s ? s->sp_flag : 0);
    }
    free(buf);
    return 0;
}
