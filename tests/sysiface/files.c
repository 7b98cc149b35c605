/* The file and descriptor wrappers: each call's result and errno, in a
 * scratch directory of its own. */
#include "check.h"
#include <errno.h>
#include <fcntl.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

/* Runs one straight sequence of calls, checking each result and, after most failures, errno, which
   is set to 0 first so that a stale value can't pass. The file checks use relative names, so they
   depend on the early chdir into a directory named after the process id. That directory must be
   empty and left again before the final rmdir. The later checks on descriptors, program break and
   host name need no files. */
int main(void)
{
    char dir[64] = "/tmp/vela-files-", buf[256], *cwd;
    int fds[2], i;
    long pid = getpid();
    /* Index 16 is the prefix's terminator, so digits start there, lowest first: pid 123 gives
       "321". */
    for (i = 16; pid; pid /= 10)
        dir[i++] = (char)('0' + pid % 10);
    dir[i] = 0;

    CHECK_INT(mkdir(dir, 0700), 0);
    errno = 0;
    CHECK_INT(mkdir(dir, 0700), -1);
    CHECK_INT(errno, EEXIST);
    CHECK_INT(chdir(dir), 0);
    cwd = getcwd(NULL, 0);
    CHECK_STR(cwd, dir);
    free(cwd);
    errno = 0;
    CHECK_PTR(getcwd(buf, 0), NULL);
    CHECK_INT(errno, EINVAL);
    errno = 0;
    CHECK_PTR(getcwd(buf, 3), NULL);
    CHECK_INT(errno, ERANGE);

    /* pwrite writes at its offset, also with O_APPEND (or refuses). */
    i = open("a", O_CREAT | O_RDWR | O_APPEND, 0600);
    CHECK(i >= 0);
    CHECK_INT(write(i, "0123456789", 10), 10);
    {
        ssize_t r = pwrite(i, "AB", 2, 3);
        if (r == 2) {
            CHECK_INT(pread(i, buf, 10, 0), 10);
            CHECK_MEM(buf, "012AB56789", 10);
        } else {
            CHECK_INT(r, -1);
            CHECK_INT(errno, EOPNOTSUPP);
        }
    }
    /* Still 10: an append in place of the positioned write would have made it 12. */
    CHECK_INT(lseek(i, 0, SEEK_END), 10);
    CHECK_INT(close(i), 0);
    /* Reopened without O_APPEND, so the refusal accepted above can't take the place of EINVAL. */
    i = open("a", O_RDWR);
    errno = 0;
    CHECK_INT(pwrite(i, "x", 1, -1), -1);   /* not "the current offset" */
    CHECK_INT(errno, EINVAL);
    CHECK_INT(close(i), 0);
    CHECK_INT(unlink("a"), 0);

    /* Links. */
    CHECK_INT(close(open("f", O_CREAT | O_WRONLY, 0600)), 0);
    CHECK_INT(link("f", "g"), 0);
    CHECK_INT(symlink("f", "s"), 0);
    /* readlink adds no terminator, hence the check of a single byte. */
    CHECK_INT(readlink("s", buf, sizeof buf), 1);
    CHECK_INT(buf[0], 'f');
    CHECK_INT(readlink("s", buf, 0), 0);
    errno = 0;
    CHECK_INT(readlink("missing", buf, 0), -1);
    CHECK_INT(errno, ENOENT);
    CHECK_INT(access("g", R_OK | W_OK), 0);
    CHECK_INT(faccessat(AT_FDCWD, "g", R_OK, AT_EACCESS), 0);
    errno = 0;
    CHECK_INT(access("missing", F_OK), -1);
    CHECK_INT(errno, ENOENT);
    CHECK_INT(chmod("f", 0400), 0);
    /* umask returns the previous mask, so this passes only if the process was started with 022. */
    CHECK_INT(umask(022), 022);
    CHECK_INT(umask(077), 022);
    CHECK_INT(mkfifo("p", 0600), 0);
    CHECK_INT(unlink("s"), 0);
    CHECK_INT(unlink("g"), 0);
    CHECK_INT(unlink("f"), 0);
    CHECK_INT(unlink("p"), 0);
    errno = 0;
    CHECK_INT(rmdir("."), -1);
    CHECK_INT(errno, EINVAL);
    CHECK_INT(chdir("/"), 0);
    CHECK_INT(rmdir(dir), 0);

    /* Pipes, descriptor flags, terminals. */
    CHECK_INT(pipe2(fds, O_CLOEXEC | O_NONBLOCK), 0);
    CHECK_INT(fcntl(fds[0], F_GETFD), FD_CLOEXEC);
    CHECK(fcntl(fds[1], F_GETFL) & O_NONBLOCK);
    errno = 0;
    /* The write end is still open, so an empty pipe gives EAGAIN, not end of file. */
    CHECK_INT(read(fds[0], buf, 1), -1);
    CHECK_INT(errno, EAGAIN);
    i = fcntl(fds[0], F_DUPFD_CLOEXEC, 10);
    CHECK(i >= 10);
    CHECK_INT(fcntl(i, F_GETFD), FD_CLOEXEC);
    CHECK_INT(close(i), 0);
    errno = 0;
    CHECK_INT(isatty(fds[0]), 0);
    CHECK_INT(errno, ENOTTY);
    errno = 0;
    CHECK_INT(isatty(-1), 0);
    CHECK_INT(errno, EBADF);
    CHECK_INT(close(fds[0]), 0);
    CHECK_INT(close(fds[1]), 0);

    /* The program break belongs to the allocator. */
    CHECK(sbrk(0) != (void *)-1);
    errno = 0;
    CHECK_PTR(sbrk(4096), (void *)-1);
    CHECK_INT(errno, ENOMEM);
    errno = 0;
    /* Even setting the break to its present value must fail; only the query sbrk(0) works. */
    CHECK_INT(brk(sbrk(0)), -1);
    CHECK_INT(errno, ENOMEM);

    /* Host name: the whole name, or a cut one terminated in its last byte. */
    CHECK_INT(gethostname(buf, sizeof buf), 0);
    CHECK(strlen(buf) > 0);
    if (strlen(buf) >= 2) {
        /* Filled with 'x' so that the terminator has to come from the call. */
        char small[2] = {'x', 'x'};
        CHECK_INT(gethostname(small, 2), 0);
        CHECK_INT(small[0], buf[0]);
        CHECK_INT(small[1], 0);
    }
    CHECK_INT(getpgrp(), getpgid(0));
    CHECK_INT(gettid(), getpid());
    return check_done();
}
