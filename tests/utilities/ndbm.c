/* ndbm: thousands of keys stored (growing the table by many splits),
 * fetched, replaced (same and other sizes), refused by DBM_INSERT,
 * deleted and iterated, then read again after reopening read-only (where
 * writes are refused) and updated after reopening for writing; the size
 * limit, the empty key and value, the empty database, and a file that is
 * not a database. */
#include "check.h"
#include <errno.h>
#include <fcntl.h>
#include <ndbm.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

enum { N = 4000, PAIR_MAX = 1012 };

static char path[64];

static datum text(const char *s) { datum d = {(void *)s, strlen(s)}; return d; }

static void key_of(int i, char *buf) { sprintf(buf, "key-%d", i); }

/* Values from 0 to ~300 bytes, and a few of the largest size a pair allows. */
static size_t value_of(int i, int version, char *buf)
{
    size_t n = (size_t)(i * 37 % 301);
    char k[32];
    key_of(i, k);
    if (i % 997 == 0)
        n = PAIR_MAX - strlen(k);
    for (size_t j = 0; j < n; j++)
        buf[j] = (char)('a' + (i + j + version) % 26);
    return n;
}

static int check_all(DBM *db, int deleted_step, int version_of_odd)
{
    int bad = 0;
    char k[32], v[PAIR_MAX];
    for (int i = 0; i < N; i++) {
        key_of(i, k);
        datum got = dbm_fetch(db, text(k));
        if (deleted_step && i % deleted_step == 0) {
            bad += got.dptr != NULL;
            continue;
        }
        size_t n = value_of(i, i % 2 ? version_of_odd : 0, v);
        bad += !got.dptr || got.dsize != n || memcmp(got.dptr, v, n) != 0;
    }
    return bad;
}

static int count_keys(DBM *db, int deleted_step)
{
    static unsigned char seen[N];
    memset(seen, 0, sizeof seen);
    int count = 0, bad = 0;
    for (datum k = dbm_firstkey(db); k.dptr; k = dbm_nextkey(db)) {
        char buf[32];
        int i;
        if (k.dsize >= sizeof buf) { bad++; continue; }
        memcpy(buf, k.dptr, k.dsize);
        buf[k.dsize] = 0;
        if (sscanf(buf, "key-%d", &i) != 1 || i < 0 || i >= N || seen[i]++ ||
            (deleted_step && i % deleted_step == 0))
            bad++;
        count++;
    }
    return bad ? -bad : count;
}

int main(void)
{
    char dir[] = "/tmp/ndbm_testXXXXXX";
    CHECK(mkdtemp(dir) != NULL);
    snprintf(path, sizeof path, "%s/db", dir);

    DBM *db = dbm_open(path, O_RDWR | O_CREAT, 0644);
    CHECK(db != NULL);
    if (!db)
        return check_done();
    CHECK(dbm_firstkey(db).dptr == NULL);
    CHECK(dbm_fetch(db, text("nothing")).dptr == NULL);

    char k[32], v[PAIR_MAX + 2];
    int store_fail = 0;
    for (int i = 0; i < N; i++) {
        key_of(i, k);
        datum val = {v, value_of(i, 0, v)};
        store_fail += dbm_store(db, text(k), val, DBM_INSERT) != 0;
    }
    CHECK_INT(store_fail, 0);
    CHECK_INT(check_all(db, 0, 0), 0);
    CHECK_INT(count_keys(db, 0), N);

    /* DBM_INSERT leaves an existing value; DBM_REPLACE changes it. */
    key_of(5, k);
    CHECK_INT(dbm_store(db, text(k), text("other"), DBM_INSERT), 1);
    for (int i = 1; i < N; i += 2) {
        key_of(i, k);
        datum val = {v, value_of(i, 1, v)};
        store_fail += dbm_store(db, text(k), val, DBM_REPLACE) != 0;
    }
    CHECK_INT(store_fail, 0);
    CHECK_INT(check_all(db, 0, 1), 0);

    /* A value of another size moves within its chain. */
    key_of(3, k);
    CHECK_INT(dbm_store(db, text(k), text("short"), DBM_REPLACE), 0);
    datum got = dbm_fetch(db, text(k));
    CHECK(got.dptr && got.dsize == 5 && !memcmp(got.dptr, "short", 5));
    datum val = {v, value_of(3, 1, v)};
    CHECK_INT(dbm_store(db, text(k), val, DBM_REPLACE), 0);

    /* Delete every third key. */
    int del_fail = 0;
    for (int i = 0; i < N; i += 3) {
        key_of(i, k);
        del_fail += dbm_delete(db, text(k)) != 0;
    }
    CHECK_INT(del_fail, 0);
    key_of(0, k);
    errno = 0;
    CHECK_INT(dbm_delete(db, text(k)), -1);
    CHECK_INT(check_all(db, 3, 1), 0);
    CHECK_INT(count_keys(db, 3), N - (N + 2) / 3);

    /* Limits and odd sizes. */
    datum big = {v, PAIR_MAX - 1};
    CHECK_INT(dbm_store(db, text("k"), big, DBM_REPLACE), 0);
    big.dsize = PAIR_MAX;
    errno = 0;
    CHECK_INT(dbm_store(db, text("k"), big, DBM_REPLACE), -1);
    CHECK_INT(errno, EINVAL);
    CHECK_INT(dbm_store(db, text("k"), text("x"), 7), -1);
    datum empty = {"", 0};
    CHECK_INT(dbm_store(db, empty, empty, DBM_INSERT), 0);
    got = dbm_fetch(db, empty);
    CHECK(got.dptr != NULL && got.dsize == 0);
    CHECK_INT(dbm_delete(db, empty), 0);
    CHECK_INT(dbm_delete(db, text("k")), 0);
    CHECK_INT(dbm_error(db), 0);
    CHECK_INT(dbm_clearerr(db), 0);
    dbm_close(db);

    /* Read-only: everything is there, writes are refused. */
    db = dbm_open(path, O_RDONLY, 0);
    CHECK(db != NULL);
    if (db) {
        CHECK_INT(check_all(db, 3, 1), 0);
        CHECK_INT(count_keys(db, 3), N - (N + 2) / 3);
        errno = 0;
        CHECK_INT(dbm_store(db, text("new"), text("x"), DBM_INSERT), -1);
        CHECK_INT(errno, EPERM);
        CHECK_INT(dbm_delete(db, text("key-1")), -1);
        dbm_close(db);
    }

    /* For writing again: the deleted keys come back. */
    db = dbm_open(path, O_RDWR, 0);
    CHECK(db != NULL);
    if (db) {
        for (int i = 0; i < N; i += 3) {
            key_of(i, k);
            datum val2 = {v, value_of(i, i % 2, v)};
            store_fail += dbm_store(db, text(k), val2, DBM_INSERT) != 0;
        }
        CHECK_INT(store_fail, 0);
        CHECK_INT(check_all(db, 0, 1), 0);
        CHECK_INT(count_keys(db, 0), N);
        dbm_close(db);
    }

    /* O_TRUNC empties it; a missing database without O_CREAT fails. */
    db = dbm_open(path, O_RDWR | O_TRUNC, 0);
    CHECK(db && dbm_firstkey(db).dptr == NULL);
    if (db)
        dbm_close(db);
    char other[80];
    snprintf(other, sizeof other, "%s/none", dir);
    errno = 0;
    CHECK(dbm_open(other, O_RDONLY, 0) == NULL);
    CHECK_INT(errno, ENOENT);

    /* Not a database. */
    snprintf(other, sizeof other, "%s/junk.dir", dir);
    FILE *f = fopen(other, "w");
    fputs("this is not a database header at all", f);
    fclose(f);
    snprintf(other, sizeof other, "%s/junk.pag", dir);
    fclose(fopen(other, "w"));
    snprintf(other, sizeof other, "%s/junk", dir);
    errno = 0;
    CHECK(dbm_open(other, O_RDWR, 0) == NULL);
    CHECK_INT(errno, EINVAL);

    char cmd[128];
    snprintf(cmd, sizeof cmd, "%s/db.dir", dir); unlink(cmd);
    snprintf(cmd, sizeof cmd, "%s/db.pag", dir); unlink(cmd);
    snprintf(cmd, sizeof cmd, "%s/junk.dir", dir); unlink(cmd);
    snprintf(cmd, sizeof cmd, "%s/junk.pag", dir); unlink(cmd);
    rmdir(dir);
    return check_done();
}
