/* popen and pclose: the command's status, both directions, and a pipe
 * that later children do not inherit. */
#include "check.h"
#include "fixtures/fcntl_fallback.h"
#include <errno.h>
#include <stdio.h>
#include <string.h>
#include <sys/syscall.h>
#include <unistd.h>

static void test_popen(void)
{
    FILE *p = popen("echo from child; exit 3", "r");
    CHECK(p != NULL);
    char b[32];
    CHECK(fgets(b, sizeof b, p) && !strcmp(b, "from child\n"));
    int st = pclose(p);
    CHECK_INT((st >> 8) & 0xff, 3);

    /* The writer's pipe is not inherited by a later child: if it were, the
     * first child's cat would see end of file only when the sleep ends. */
    FILE *w = popen("cat > vela-creation-pipe.tmp", "w");
    FILE *r = popen("exec sleep 3", "r");
    long start = syscall(SYS_time, 0);
    CHECK_INT(fputs("piped\n", w), 0);
    CHECK_INT(pclose(w), 0);
    CHECK(syscall(SYS_time, 0) - start <= 1);
    CHECK_INT(pclose(r), 0);
    FILE *f = fopen("vela-creation-pipe.tmp", "r");
    CHECK(f && fgets(b, sizeof b, f) && !strcmp(b, "piped\n"));
    if (f)
        fclose(f);
    raw_unlink("vela-creation-pipe.tmp");
    errno = 0;
    CHECK(popen("true", "a") == NULL);
    CHECK_INT(errno, EINVAL);
}

int main(void)
{
    /* The test machine has no shell: popen's commands need one. */
    if (access("/bin/sh", X_OK) != 0)
        SKIP("no /bin/sh to run the commands with");
    test_popen();
    return check_done();
}
