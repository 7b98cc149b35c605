/* Asynchronous I/O where the peer and the standard agree: results and
 * errors of reads and writes at offsets, a list with a failing element
 * and a skipped one, the errors of submission, aio_suspend's time-out,
 * and aio_cancel on a descriptor with nothing to cancel. */
// vela-test: diff
#include <aio.h>
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

// Runs a fixed series of asynchronous I/O calls and prints each outcome, so that two
// implementations can be compared by their output. Single writes and reads are submitted one at a
// time and completed through finish, which polls the request and collects its result. The later
// parts cover lists, refused requests, fsync, cancelling and a timed wait. They reuse the file the
// first writes laid out, so the order of the steps decides the bytes printed.
static const char *err_name(int e)
{
    switch (e) {
    case 0: return "0";
    case EINPROGRESS: return "EINPROGRESS";
    case EBADF: return "EBADF";
    case EINVAL: return "EINVAL";
    case EIO: return "EIO";
    case EAGAIN: return "EAGAIN";
    case ECANCELED: return "ECANCELED";
    // Codes not listed above all print alike, so a difference between two of them would not show
    // in the output.
    default: return "other";
    }
}

// Collects the request's result with aio_return, so call it once per submission. The loop rechecks
// the status because aio_suspend can also return early, for instance on a signal.
static void finish(const char *what, struct aiocb *cb)
{
    const struct aiocb *l[1] = {cb};
    while (aio_error(cb) == EINPROGRESS)
        aio_suspend(l, 1, NULL);
    printf("%s: error %s return %ld\n", what, err_name(aio_error(cb)), (long)aio_return(cb));
}

int main(void)
{
    char path[64];
    snprintf(path, sizeof path, "/tmp/vela-aio-diff-%d", (int)getpid());
    int fd = open(path, O_CREAT | O_RDWR | O_TRUNC, 0600);
    int ro = open(path, O_RDONLY);
    // Both descriptors are already open and keep the file alive without its name, so nothing is
    // left in /tmp on exit.
    unlink(path);
    // The ranges leave holes that read back as zeros, and the last write ends at 4096 + 1, giving
    // size 4097.
    static const struct { long long off; size_t n; } writes[] = {{0, 5}, {100, 3}, {7, 10}, {4096, 1}};
    for (size_t i = 0; i < sizeof writes / sizeof *writes; i++) {
        struct aiocb cb;
        memset(&cb, 0, sizeof cb);
        cb.aio_fildes = fd;
        cb.aio_buf = "abcdefghijklmnop";
        cb.aio_nbytes = writes[i].n;
        cb.aio_offset = writes[i].off;
        cb.aio_sigevent.sigev_notify = SIGEV_NONE;
        printf("write %zu: %d\n", i, aio_write(&cb));
        finish("  write", &cb);
    }
    printf("size %ld\n", (long)lseek(fd, 0, SEEK_END));
    // From 4090 only 7 of the 20 bytes exist (4097 - 4090), 5000 lies past the end and returns 0,
    // and -1 is an invalid offset.
    static const struct { long long off; size_t n; } reads[] = {{0, 20}, {95, 10}, {4090, 20}, {5000, 4}, {-1, 1}};
    for (size_t i = 0; i < sizeof reads / sizeof *reads; i++) {
        char buf[32] = {0};
        struct aiocb cb;
        memset(&cb, 0, sizeof cb);
        cb.aio_fildes = fd;
        cb.aio_buf = buf;
        cb.aio_nbytes = reads[i].n;
        cb.aio_offset = reads[i].off;
        cb.aio_sigevent.sigev_notify = SIGEV_NONE;
        int r = aio_read(&cb);
        printf("read %zu: %d\n", i, r);
        if (r == 0)
            finish("  read", &cb);
        // Prints the length asked for, not the length read, with zero bytes as dots: the read at
        // 95 gives ".....abc..".
        for (size_t j = 0; j < reads[i].n && j < sizeof buf; j++)
            putchar(buf[j] ? buf[j] : '.');
        putchar('\n');
    }

    struct aiocb a, b, bad, nop;
    char rbuf[8] = {0};
    memset(&a, 0, sizeof a), memset(&b, 0, sizeof b), memset(&bad, 0, sizeof bad), memset(&nop, 0, sizeof nop);
    a.aio_fildes = fd, a.aio_lio_opcode = LIO_WRITE, a.aio_buf = "XY", a.aio_nbytes = 2, a.aio_offset = 1;
    b.aio_fildes = fd, b.aio_lio_opcode = LIO_READ, b.aio_buf = rbuf, b.aio_nbytes = 4, b.aio_offset = 100;
    // Writing through the read-only descriptor fails with EBADF, which makes the whole list call
    // report EIO while a and b still complete.
    bad.aio_fildes = ro, bad.aio_lio_opcode = LIO_WRITE, bad.aio_buf = "z", bad.aio_nbytes = 1;
    nop.aio_fildes = fd, nop.aio_lio_opcode = LIO_NOP;
    a.aio_sigevent.sigev_notify = b.aio_sigevent.sigev_notify = bad.aio_sigevent.sigev_notify = SIGEV_NONE;
    struct aiocb *list[5] = {&a, &nop, NULL, &bad, &b};
    errno = 0;
    int r = lio_listio(LIO_WAIT, list, 5, NULL);
    printf("lio_listio: %d errno %s\n", r, err_name(errno));
    printf("  a %s %ld, b %s %ld \"%s\", bad %s %ld\n", err_name(aio_error(&a)), (long)aio_return(&a),
           err_name(aio_error(&b)), (long)aio_return(&b), rbuf, err_name(aio_error(&bad)),
           (long)aio_return(&bad));
    // Both requests have finished and been collected, so their control blocks can be submitted
    // again.
    struct aiocb *good[2] = {&a, &b};
    printf("lio_listio good: %d\n", lio_listio(LIO_WAIT, good, 2, NULL));

    struct aiocb e;
    memset(&e, 0, sizeof e);
    e.aio_fildes = -1;
    e.aio_buf = rbuf;
    e.aio_nbytes = 1;
    /* A bad descriptor may be refused at once or reported by the
     * request (both are allowed): the error is the same. */
    errno = 0;
    r = aio_read(&e);
    if (r == 0) {
        const struct aiocb *l[1] = {&e};
        while (aio_error(&e) == EINPROGRESS)
            aio_suspend(l, 1, NULL);
    }
    printf("aio_read(-1): %s\n", err_name(r ? errno : aio_error(&e)));
    e.aio_fildes = fd;
    errno = 0;
    r = aio_fsync(12345, &e);
    printf("aio_fsync(bad op): %d errno %s\n", r, err_name(errno));
    r = aio_fsync(O_SYNC, &e);
    printf("aio_fsync: %d\n", r);
    finish("  fsync", &e);

    printf("aio_cancel idle: %d\n", aio_cancel(fd, NULL));
    // The block now names a different descriptor from the one passed, though both refer to the
    // same file.
    e.aio_fildes = ro;
    errno = 0;
    printf("aio_cancel mismatch: %d errno %s\n", aio_cancel(fd, &e), err_name(errno));

    int p[2];
    if (pipe(p))
        return 1;
    char c;
    struct aiocb w;
    memset(&w, 0, sizeof w);
    w.aio_fildes = p[0];
    w.aio_buf = &c;
    w.aio_nbytes = 1;
    w.aio_sigevent.sigev_notify = SIGEV_NONE;
    aio_read(&w);
    const struct aiocb *wl[2] = {&w, NULL};
    // 20 ms; the pipe is still empty, so the wait expires with EAGAIN and the request stays in
    // progress until the write below.
    struct timespec ms = {0, 20000000};
    errno = 0;
    r = aio_suspend(wl, 2, &ms);
    printf("aio_suspend timeout: %d errno %s, request %s\n", r, err_name(errno), err_name(aio_error(&w)));
    if (write(p[1], "!", 1) != 1)
        return 1;
    finish("  pipe read", &w);
    printf("got %c\n", c);
    return 0;
}
