/* A fork child of a process with requests in flight: the parent's
 * requests have no worker in the child, which forgets them (closing their
 * descriptor cancels and waits for nothing), and the child's own requests
 * run as in any process.
 *
 * vela-test: kernel-only=qemu-user fails an assertion when a fork child of a threaded guest starts a thread
 */
#include "check.h"
#include <aio.h>
#include <errno.h>
#include <fcntl.h>
#include <string.h>
#include <sys/wait.h>
#include <unistd.h>

static int wait_one(struct aiocb *cb)
{
    const struct aiocb *list[1] = {cb};
    while (aio_error(cb) == EINPROGRESS)
        if (aio_suspend(list, 1, NULL) && errno != EINTR)
            return -1;
    return aio_error(cb);
}

int main(void)
{
    int p[2];
    CHECK_INT(pipe(p), 0);
    char c;
    struct aiocb rd = {0};
    rd.aio_fildes = p[0];
    rd.aio_buf = &c;
    rd.aio_nbytes = 1;
    CHECK_INT(aio_read(&rd), 0);
    pid_t child = fork();
    if (child == 0) {
        if (close(p[0]) != 0 || aio_error(&rd) != EINPROGRESS)
            _exit(1);
        /* The same descriptor number again, with a request of the child. */
        int fd = open("/dev/zero", O_RDONLY);
        char b[4] = "abc";
        struct aiocb z = {0};
        z.aio_fildes = fd;
        z.aio_buf = b;
        z.aio_nbytes = sizeof b;
        if (aio_read(&z) || wait_one(&z) || aio_return(&z) != 4 || memcmp(b, "\0\0\0\0", 4))
            _exit(2);
        if (aio_cancel(fd, NULL) != AIO_ALLDONE || close(fd))
            _exit(3);
        _exit(0);
    }
    int st = 0;
    CHECK_INT(waitpid(child, &st, 0), child);
    CHECK(WIFEXITED(st));
    CHECK_INT(WEXITSTATUS(st), 0);
    CHECK_INT(aio_error(&rd), EINPROGRESS);
    CHECK_INT(write(p[1], "q", 1), 1);
    CHECK_INT(wait_one(&rd), 0);
    CHECK_INT(c, 'q');
    return check_done();
}
