/* The mount-table reader on random lines (blanks, tabs, backslashes,
 * octal digits, '#', high bytes, long runs): getmntent and getmntent_r
 * with a buffer large enough agree field for field, a short buffer gives
 * the same entries or ERANGE for the long lines only, and every entry
 * with four non-empty fields survives addmntent and reading back.
 * vela-test: cflags=-fno-builtin
 * vela-test: timeout=300 */
#include "../lib/check.h"
#include <errno.h>
#include <mntent.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static unsigned seed = 2026;
static unsigned next(void) { return seed = seed * 1664525u + 1013904223u, seed >> 8; }

static const char alphabet[] = "  \t\t\\\\\\0123478#ab/,=\xe9\x01";

static size_t random_line(char *p, size_t max)
{
    size_t n = next() % 4 == 0 ? next() % max : next() % 40;
    for (size_t i = 0; i < n; i++)
        p[i] = alphabet[next() % (sizeof alphabet - 1)];
    p[n] = '\n';
    return n + 1;
}

struct copy {
    char f[4][300];
    int freq, passno;
};

static void keep(struct copy *c, const struct mntent *m)
{
    const char *s[4] = {m->mnt_fsname, m->mnt_dir, m->mnt_type, m->mnt_opts};
    for (int i = 0; i < 4; i++)
        snprintf(c->f[i], sizeof c->f[i], "%s", s[i]);
    c->freq = m->mnt_freq;
    c->passno = m->mnt_passno;
}

static int same(const struct copy *a, const struct mntent *m)
{
    struct copy b;
    keep(&b, m);
    for (int i = 0; i < 4; i++)
        if (strcmp(a->f[i], b.f[i]))
            return 0;
    return a->freq == b.freq && a->passno == b.passno;
}

int main(void)
{
    static char text[40000];
    static struct copy entries[600];
    for (int round = 0; round < 40; round++) {
        CASE_AT(round);
        size_t len = 0;
        int lines = 1 + next() % 500;
        for (int i = 0; i < lines && len + 300 < sizeof text; i++)
            len += random_line(text + len, 250);
        FILE *f = fmemopen(text, len, "r");
        int n = 0;
        struct mntent *e;
        while ((e = getmntent(f)) != NULL && n < 600)
            keep(&entries[n++], e);
        fclose(f);

        /* A buffer larger than every line: the same entries. */
        static char big[400];
        struct mntent m;
        f = fmemopen(text, len, "r");
        int k = 0;
        while (getmntent_r(f, &m, big, sizeof big)) {
            CHECK(k < n && same(&entries[k], &m));
            k++;
        }
        CHECK_INT(k, n);
        fclose(f);

        /* A 64-byte buffer: a subsequence, and ERANGE only for long lines. */
        char small[64];
        f = fmemopen(text, len, "r");
        k = 0;
        for (;;) {
            errno = 0;
            if (!getmntent_r(f, &m, small, sizeof small)) {
                if (errno != ERANGE)
                    break;
                continue;
            }
            while (k < n && !same(&entries[k], &m))
                k++;
            CHECK(k < n);
            k++;
        }
        fclose(f);

        /* Round trip of the entries with four non-empty fields. */
        static char out[80000];
        f = fmemopen(out, sizeof out, "w+");
        int written = 0;
        for (int i = 0; i < n; i++) {
            struct copy *c = &entries[i];
            if (!*c->f[0] || !*c->f[1] || !*c->f[2] || !*c->f[3])
                continue;
            struct mntent w = {c->f[0], c->f[1], c->f[2], c->f[3], c->freq, c->passno};
            CHECK_INT(addmntent(f, &w), 0);
            written++;
        }
        rewind(f);
        int i = 0;
        while ((e = getmntent(f)) != NULL) {
            while (i < n && (!*entries[i].f[0] || !*entries[i].f[1] || !*entries[i].f[2] || !*entries[i].f[3]))
                i++;
            CHECK(i < n && same(&entries[i], e));
            i++;
            written--;
        }
        CHECK_INT(written, 0);
        fclose(f);
    }
    return check_done();
}
