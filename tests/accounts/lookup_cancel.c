/* A lookup is no cancellation point: with a cancellation pending, each
 * lookup (whose file opens and socket calls are cancellation points
 * inside) finishes and returns its record, and the thread is cancelled
 * only at the next real cancellation point.
 * vela-test: prefix=files_root
 */
#include "../lib/check.h"
#include <grp.h>
#include <pthread.h>
#include <pwd.h>
#include <string.h>

static volatile int reached;

static void *body(void *arg)
{
    (void)arg;
    pthread_cancel(pthread_self());
    struct passwd *p = getpwnam("carol");
    reached |= (p && p->pw_uid == 1004) << 0;
    struct group *g = getgrgid(200);
    reached |= (g && !strcmp(g->gr_name, "crowd")) << 1;
    gid_t list[8];
    int n = 8;
    reached |= (getgrouplist("alice", 1000, list, &n) == 3) << 2;
    p = getpwent();
    reached |= (p && !strcmp(p->pw_name, "root")) << 3;
    endpwent();
    struct passwd pw, *res;
    char buf[1024];
    reached |= (getpwuid_r(1003, &pw, buf, sizeof buf, &res) == 0 && res) << 4;
    /* Not even a missing name, which also asks the cache daemon. */
    reached |= (getpwnam("nobody-has-this") == NULL) << 5;
    pthread_testcancel();
    reached = -1; /* the cancellation was lost */
    return NULL;
}

int main(void)
{
    pthread_t t;
    void *ret;
    CHECK_INT(pthread_create(&t, NULL, body, NULL), 0);
    CHECK_INT(pthread_join(t, &ret), 0);
    CHECK(ret == PTHREAD_CANCELED);
    /* One bit per lookup that finished with its record. */
    CHECK_UINT(reached, 0x3f);
    return check_done();
}
