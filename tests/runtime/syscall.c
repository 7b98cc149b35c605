/* The system-call layer: raw results, errno, and the syscall() entry. */
#include "check.h"
#include <errno.h>
#include <sys/syscall.h>
#include <unistd.h>

int main(void)
{
    CHECK_INT(syscall(SYS_getpid), getpid());

    errno = 0;
    CHECK_INT(syscall(9999), -1);
    CHECK_INT(errno, ENOSYS);

    /* A failing call stores its error; a later success leaves errno alone. */
    errno = 0;
    CHECK_INT(close(-1), -1);
    CHECK_INT(errno, EBADF);
    CHECK(getpid() > 0);
    CHECK_INT(errno, EBADF);

    /* dup2 onto itself succeeds; dup3 onto itself is an error. */
    CHECK_INT(dup2(1, 1), 1);
    errno = 0;
    CHECK_INT(dup3(1, 1, 0), -1);
    CHECK_INT(errno, EINVAL);
    return check_done();
}
