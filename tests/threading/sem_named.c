/* Named semaphores: one mapping per name and process, the name rules, and
 * the open flags; against the peer. */
// vela-test: diff
#include "check.h"
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <semaphore.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

static char name[64];

static const char *fail(sem_t *s)
{
    if (s != SEM_FAILED)
        return "opened";
    return errno == EINVAL ? "EINVAL" : errno == ENAMETOOLONG ? "ENAMETOOLONG" : errno == EEXIST ? "EEXIST"
         : errno == ENOENT ? "ENOENT" : "other";
}

int main(void)
{
    sem_t *a, *b, *c;
    int v;
    char longname[300];
    snprintf(name, sizeof name, "/vela-sem-test-%d", (int)getpid());
    sem_unlink(name);

    printf("missing without O_CREAT: %s\n", fail(sem_open(name, 0)));
    a = sem_open(name, O_CREAT | O_EXCL, 0600, 2);
    CHECK(a != SEM_FAILED);
    printf("exclusive again: %s\n", fail(sem_open(name, O_CREAT | O_EXCL, 0600, 2)));
    /* The same name again: the same mapping, and its value is the one
     * given at creation. */
    b = sem_open(name, O_CREAT, 0600, 7);
    CHECK_PTR(b, a);
    c = sem_open(name, 0);
    CHECK_PTR(c, a);
#ifdef __VELA__
    /* The leading slashes are not part of the name: the same file, so the
     * same mapping (and one more open to close). */
    CHECK_PTR(sem_open(name + 1, 0), a);
    {
        char slashes[80];
        snprintf(slashes, sizeof slashes, "//%s", name);
        CHECK_PTR(sem_open(slashes, 0), a);
    }
    CHECK_INT(sem_close(a), 0);
    CHECK_INT(sem_close(a), 0);
#endif
    CHECK_INT(sem_getvalue(a, &v), 0);
    CHECK_INT(v, 2);
    CHECK_INT(sem_trywait(b), 0);
    CHECK_INT(sem_post(c), 0);
    CHECK_INT(sem_post(a), 0);
    CHECK_INT(sem_getvalue(b, &v), 0);
    printf("value after one wait and two posts: %d\n", v);
    /* Three opens need three closes; the mapping stays usable until the last. */
    CHECK_INT(sem_close(a), 0);
    CHECK_INT(sem_close(b), 0);
    CHECK_INT(sem_trywait(c), 0);
    CHECK_INT(sem_close(c), 0);

    /* The file outlives the mapping until it is unlinked. */
    a = sem_open(name, 0);
    CHECK(a != SEM_FAILED);
    CHECK_INT(sem_getvalue(a, &v), 0);
    CHECK_INT(v, 2);
    CHECK_INT(sem_close(a), 0);
    CHECK_INT(sem_unlink(name), 0);
    printf("after unlink: %s\n", fail(sem_open(name, 0)));
    printf("unlink again: %d %s\n", sem_unlink(name), errno == ENOENT ? "ENOENT" : "other");

    printf("slash inside: %s\n", fail(sem_open("/vela-sem/inner", O_CREAT, 0600, 0)));
#ifdef __VELA__
    /* A name of 256 bytes after its slash is too long for a file name
     * (the peer says EINVAL). */
    memset(longname, 'n', sizeof longname);
    longname[0] = '/';
    longname[257] = 0;
    CHECK_STR(fail(sem_open(longname, O_CREAT, 0600, 0)), "ENAMETOOLONG");
    longname[256] = 0;
    CHECK_STR(fail(sem_open(longname, 0)), "ENOENT");
    /* Names that are no single file name. */
    CHECK_INT(!sem_open("/", O_CREAT, 0600, 0) && errno == EINVAL, 1);
    CHECK_INT(!sem_open("//..", O_CREAT, 0600, 0) && errno == EINVAL, 1);
    CHECK_INT(!sem_open(name, O_CREAT, 0600, (unsigned)SEM_VALUE_MAX + 1) && errno == EINVAL, 1);
    /* An address sem_open did not return. */
    {
        sem_t local;
        CHECK_INT(sem_close(&local), -1);
        CHECK_INT(errno, EINVAL);
    }
#endif
    return check_done();
}
