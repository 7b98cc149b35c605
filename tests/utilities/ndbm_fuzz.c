/* ndbm on damaged files: a database of a few hundred keys has random
 * bytes of its .dir or .pag file overwritten, a run of bytes zeroed or
 * filled, or a file cut short, and is then opened, read through, iterated
 * and updated.  The library must report errors (or read odd data), never
 * read or write outside its buffers or loop for ever; each round is cut
 * off by an alarm, which fails the test. */
#include "check.h"
#include <fcntl.h>
#include <ndbm.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

enum { KEYS = 300, ROUNDS = 400 };

static unsigned long long rng = 0x9e3779b97f4a7c15ull;
static unsigned next(void)
{
    rng ^= rng << 13;
    rng ^= rng >> 7;
    rng ^= rng << 17;
    return (unsigned)(rng >> 16);
}

static char *slurp(const char *p, size_t *n)
{
    FILE *f = fopen(p, "rb");
    fseek(f, 0, SEEK_END);
    *n = (size_t)ftell(f);
    rewind(f);
    char *b = malloc(*n + 1);
    if (fread(b, 1, *n, f) != *n)
        *n = 0;
    fclose(f);
    return b;
}

static void spill(const char *p, const char *b, size_t n)
{
    FILE *f = fopen(p, "wb");
    fwrite(b, 1, n, f);
    fclose(f);
}

static void damage(char *b, size_t *n)
{
    if (!*n)
        return;
    switch (next() % 4) {
    case 0: /* a few random bytes */
        for (int i = 1 + next() % 8; i > 0; i--)
            b[next() % *n] = (char)next();
        break;
    case 1: { /* a run set to 0 or 0xff */
        size_t at = next() % *n, len = 1 + next() % 64;
        if (at + len > *n)
            len = *n - at;
        memset(b + at, next() % 2 ? 0xff : 0, len);
        break;
    }
    case 2: /* cut short */
        *n = next() % *n;
        break;
    default: { /* one aligned word set to a small or huge number */
        size_t at = (next() % *n) & ~3u;
        unsigned w = next() % 2 ? next() % 64 : 0xffffffffu - next() % 4;
        if (at + 4 <= *n)
            memcpy(b + at, &w, 4);
    }
    }
}

int main(void)
{
    char dir[] = "/tmp/ndbm_fuzzXXXXXX";
    CHECK(mkdtemp(dir) != NULL);
    char base[64], dname[80], pname[80];
    snprintf(base, sizeof base, "%s/db", dir);
    snprintf(dname, sizeof dname, "%s.dir", base);
    snprintf(pname, sizeof pname, "%s.pag", base);

    DBM *db = dbm_open(base, O_RDWR | O_CREAT, 0644);
    CHECK(db != NULL);
    if (!db)
        return check_done();
    char k[32], v[400];
    for (int i = 0; i < KEYS; i++) {
        sprintf(k, "k%d", i);
        memset(v, 'a' + i % 26, sizeof v);
        datum kd = {k, strlen(k)}, vd = {v, (size_t)(i * 13 % 400)};
        dbm_store(db, kd, vd, DBM_INSERT);
    }
    dbm_close(db);
    size_t dn, pn;
    char *dgood = slurp(dname, &dn), *pgood = slurp(pname, &pn);

    int opened = 0, errors = 0;
    for (int round = 0; round < ROUNDS; round++) {
        size_t dn2 = dn, pn2 = pn;
        char *d = malloc(dn), *p = malloc(pn);
        memcpy(d, dgood, dn);
        memcpy(p, pgood, pn);
        if (next() % 4 == 0)
            damage(d, &dn2);
        else
            damage(p, &pn2);
        spill(dname, d, dn2);
        spill(pname, p, pn2);
        free(d);
        free(p);

        alarm(10);
        db = dbm_open(base, O_RDWR, 0);
        if (!db)
            continue;
        opened++;
        for (int i = 0; i < KEYS; i++) {
            sprintf(k, "k%d", i);
            datum kd = {k, strlen(k)};
            datum got = dbm_fetch(db, kd);
            CHECK(!got.dptr || got.dsize <= 1012);
        }
        int n = 0;
        for (datum key = dbm_firstkey(db); key.dptr && n < 10 * KEYS; key = dbm_nextkey(db))
            n++;
        CHECK(n < 10 * KEYS);
        for (int i = 0; i < 40; i++) {
            sprintf(k, "new%d", i);
            datum kd = {k, strlen(k)}, vd = {v, (size_t)(i * 7)};
            dbm_store(db, kd, vd, DBM_REPLACE);
            sprintf(k, "k%d", i * 5);
            kd.dsize = strlen(k);
            dbm_delete(db, kd);
        }
        errors += dbm_error(db) != 0;
        dbm_close(db);
        alarm(0);
    }
    /* Most damage leaves a file that opens; some of it must be seen. */
    CHECK(opened > ROUNDS / 2);
    CHECK(errors > 0);
    unlink(dname);
    unlink(pname);
    rmdir(dir);
    free(dgood);
    free(pgood);
    return check_done();
}
