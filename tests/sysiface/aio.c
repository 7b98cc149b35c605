/* Asynchronous I/O: many requests on several descriptors, their results
 * against the files, waiting with aio_suspend, cancelling queued and
 * running requests, lio_listio with a failing element, notification by
 * signal and by thread, close with a request in flight, appending order,
 * and a fork child that owns none of its parent's requests. */
// vela-test: timeout=90
#define _GNU_SOURCE
#include "check.h"
#include "time32_old.h"
#include <aio.h>
#include <errno.h>
#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <unistd.h>

enum { FILES = 3, PER_FILE = 16, BLOCK = 512 };

static char dir_path[64];

static void path_of(char *out, size_t n, int i) { snprintf(out, n, "%s-%d", dir_path, i); }

/* Waits for one request with aio_suspend; its final error. */
static int wait_one(struct aiocb *cb)
{
    const struct aiocb *list[1] = {cb};
    while (aio_error(cb) == EINPROGRESS)
        if (aio_suspend(list, 1, NULL) && errno != EINTR)
            return -1;
    return aio_error(cb);
}

static void many_requests(void)
{
    int fds[FILES];
    static struct aiocb w[FILES][PER_FILE], r[FILES][PER_FILE];
    static char out[FILES][PER_FILE][BLOCK], in[FILES][PER_FILE][BLOCK];
    for (int f = 0; f < FILES; f++) {
        char p[80];
        path_of(p, sizeof p, f);
        fds[f] = open(p, O_CREAT | O_RDWR | O_TRUNC, 0600);
        CHECK(fds[f] >= 0);
    }
    /* All writes at once, out of order in the file, on three descriptors. */
    for (int i = 0; i < PER_FILE; i++)
        for (int f = 0; f < FILES; f++) {
            int slot = (i * 7) % PER_FILE;
            memset(out[f][slot], 'a' + f * PER_FILE + slot % 26, BLOCK);
            snprintf(out[f][slot], 16, "f%d s%d", f, slot);
            struct aiocb *cb = &w[f][slot];
            cb->aio_fildes = fds[f];
            cb->aio_buf = out[f][slot];
            cb->aio_nbytes = BLOCK;
            cb->aio_offset = (off_t)slot * BLOCK;
            CHECK_INT(aio_write(cb), 0);
        }
    for (int f = 0; f < FILES; f++)
        for (int s = 0; s < PER_FILE; s++) {
            CASE_AT(f * 100 + s);
            CHECK_INT(wait_one(&w[f][s]), 0);
            CHECK_INT(aio_return(&w[f][s]), BLOCK);
        }
    CASE_AT(-1);
    /* The files hold what was written, where it was written. */
    for (int f = 0; f < FILES; f++) {
        char buf[BLOCK];
        for (int s = 0; s < PER_FILE; s++) {
            CASE_AT(f * 100 + s);
            CHECK_INT(pread(fds[f], buf, BLOCK, (off_t)s * BLOCK), BLOCK);
            CHECK_MEM(buf, out[f][s], BLOCK);
        }
    }
    /* And reads of all of it, plus one past the end of each file. */
    struct aiocb past[FILES];
    char tail[FILES][8];
    memset(past, 0, sizeof past);
    for (int f = 0; f < FILES; f++) {
        for (int s = 0; s < PER_FILE; s++) {
            struct aiocb *cb = &r[f][s];
            cb->aio_fildes = fds[f];
            cb->aio_buf = in[f][s];
            cb->aio_nbytes = BLOCK;
            cb->aio_offset = (off_t)s * BLOCK;
            CHECK_INT(aio_read(cb), 0);
        }
        past[f].aio_fildes = fds[f];
        past[f].aio_buf = tail[f];
        past[f].aio_nbytes = sizeof tail[f];
        past[f].aio_offset = (off_t)PER_FILE * BLOCK;
        CHECK_INT(aio_read(&past[f]), 0);
    }
    for (int f = 0; f < FILES; f++) {
        for (int s = 0; s < PER_FILE; s++) {
            CASE_AT(f * 100 + s);
            CHECK_INT(wait_one(&r[f][s]), 0);
            CHECK_INT(aio_return(&r[f][s]), BLOCK);
            CHECK_MEM(in[f][s], out[f][s], BLOCK);
        }
        CHECK_INT(wait_one(&past[f]), 0);
        CHECK_INT(aio_return(&past[f]), 0);
    }
    CASE_AT(-1);
    /* A failing request reports its error in the block and -1. */
    struct aiocb bad = {0};
    char c;
    bad.aio_fildes = fds[0];
    bad.aio_buf = &c;
    bad.aio_nbytes = 1;
    bad.aio_offset = -5;
    CHECK_INT(aio_read(&bad), 0);
    CHECK_INT(wait_one(&bad), EINVAL);
    CHECK_INT(aio_return(&bad), -1);
    for (int f = 0; f < FILES; f++)
        close(fds[f]);
}

static void submission_errors(void)
{
    struct aiocb cb = {0};
    char c;
    cb.aio_fildes = -1;
    cb.aio_buf = &c;
    cb.aio_nbytes = 1;
    errno = 0;
    CHECK_INT(aio_read(&cb), -1);
    CHECK_INT(errno, EBADF);
    CHECK_INT(aio_error(&cb), EBADF);
    CHECK_INT(aio_return(&cb), -1);
    cb.aio_fildes = 999;
    errno = 0;
    CHECK_INT(aio_write(&cb), -1);
    CHECK_INT(errno, EBADF);
    cb.aio_fildes = 0;
    errno = 0;
    CHECK_INT(aio_fsync(0, &cb), -1);
    CHECK_INT(errno, EINVAL);
}

static void suspend_and_cancel(void)
{
    int p[2];
    CHECK_INT(pipe(p), 0);
    char buf[4];
    struct aiocb rd = {0};
    rd.aio_fildes = p[0];
    rd.aio_buf = buf;
    rd.aio_nbytes = sizeof buf;
    CHECK_INT(aio_read(&rd), 0);
    CHECK_INT(aio_error(&rd), EINPROGRESS);

    const struct aiocb *list[3] = {NULL, &rd, NULL};
    errno = 0;
    CHECK_INT(aio_suspend(list, -1, NULL), -1);
    CHECK_INT(errno, EINVAL);
    struct timespec ten_ms = {0, 10000000};
    errno = 0;
    CHECK_INT(aio_suspend(list, 3, &ten_ms), -1);
    CHECK_INT(errno, EAGAIN);
    /* The same through the 32-bit-time entry. */
    struct old_timespec old_ten_ms = {0, 10000000};
    errno = 0;
    CHECK_INT(old_aio_suspend(list, 3, &old_ten_ms), -1);
    CHECK_INT(errno, EAGAIN);
    struct timespec bad = {0, 1000000000};
    errno = 0;
    CHECK_INT(aio_suspend(list, 3, &bad), -1);
    CHECK_INT(errno, EINVAL);

    /* Two requests, one of which completes while the caller waits. */
    int q[2];
    CHECK_INT(pipe(q), 0);
    char buf2[4];
    struct aiocb rd2 = {0};
    rd2.aio_fildes = q[0];
    rd2.aio_buf = buf2;
    rd2.aio_nbytes = 2;
    CHECK_INT(aio_read(&rd2), 0);
    const struct aiocb *two[2] = {&rd, &rd2};
    pid_t writer = fork();
    if (writer == 0) {
        usleep(50000);
        _exit(write(q[1], "hi", 2) == 2 ? 0 : 1);
    }
    struct timespec ten_s = {10, 0};
    CHECK_INT(aio_suspend(two, 2, &ten_s), 0);
    CHECK_INT(aio_error(&rd2), 0);
    CHECK_INT(aio_return(&rd2), 2);
    CHECK_MEM(buf2, "hi", 2);
    CHECK_INT(aio_error(&rd), EINPROGRESS);
    waitpid(writer, NULL, 0);
    /* Already complete: at once. */
    CHECK_INT(aio_suspend(two, 2, &ten_ms), 0);
    CHECK_INT(old_aio_suspend(two, 2, &old_ten_ms), 0);

    struct aiocb other = rd;
    other.aio_fildes = q[1];
    errno = 0;
    CHECK_INT(aio_cancel(p[0], &other), -1);
    CHECK_INT(errno, EINVAL);
    /* Nothing left on q[0]: all done. */
    CHECK_INT(aio_cancel(q[0], NULL), AIO_ALLDONE);
    CHECK_INT(aio_cancel(q[0], &rd2), AIO_ALLDONE);
    CHECK_INT(aio_cancel(p[1], NULL), AIO_ALLDONE);
    close(q[0]);
    close(q[1]);
    errno = 0;
    CHECK_INT(aio_cancel(q[0], NULL), -1);
    CHECK_INT(errno, EBADF);

    /* The read blocked on the empty pipe is running: it is cancelled. */
    CHECK_INT(aio_cancel(p[0], &rd), AIO_CANCELED);
    CHECK_INT(aio_error(&rd), ECANCELED);
    CHECK_INT(aio_return(&rd), -1);
    CHECK_INT(aio_cancel(p[0], &rd), AIO_ALLDONE);

    /* Queued requests: a pipe takes appending writes in order, so with
     * the first write blocked on a full pipe the others wait their turn. */
    int full = fcntl(p[1], F_GETPIPE_SZ);
    CHECK(full > 0);
    char *big = malloc(full);
    memset(big, 'x', full);
    CHECK_INT(write(p[1], big, full), full);
    struct aiocb ws[3];
    memset(ws, 0, sizeof ws);
    for (int i = 0; i < 3; i++) {
        ws[i].aio_fildes = p[1];
        ws[i].aio_buf = "data";
        ws[i].aio_nbytes = 4;
        CHECK_INT(aio_write(&ws[i]), 0);
    }
    usleep(20000);
    for (int i = 0; i < 3; i++)
        CHECK_INT(aio_error(&ws[i]), EINPROGRESS);
    /* The last one alone, then the rest. */
    CHECK_INT(aio_cancel(p[1], &ws[2]), AIO_CANCELED);
    CHECK_INT(aio_error(&ws[2]), ECANCELED);
    CHECK_INT(aio_error(&ws[1]), EINPROGRESS);
    CHECK_INT(aio_cancel(p[1], NULL), AIO_CANCELED);
    for (int i = 0; i < 3; i++) {
        CASE_AT(i);
        CHECK_INT(aio_error(&ws[i]), ECANCELED);
        CHECK_INT(aio_return(&ws[i]), -1);
    }
    CASE_AT(-1);
    /* Nothing of them reached the pipe. */
    CHECK_INT(read(p[0], big, full), full);
    CHECK_INT(fcntl(p[0], F_SETFL, O_NONBLOCK), 0);
    errno = 0;
    CHECK_INT(read(p[0], big, 1), -1);
    CHECK_INT(errno, EAGAIN);
    free(big);

    /* close with a request in flight cancels it first. */
    struct aiocb late = {0};
    int r[2];
    CHECK_INT(pipe(r), 0);
    late.aio_fildes = r[0];
    late.aio_buf = buf;
    late.aio_nbytes = 1;
    CHECK_INT(aio_read(&late), 0);
    usleep(10000);
    CHECK_INT(close(r[0]), 0);
    CHECK_INT(aio_error(&late), ECANCELED);
    CHECK_INT(aio_return(&late), -1);
    close(r[1]);
    close(p[0]);
    close(p[1]);
}

static void appending(void)
{
    char p[80];
    path_of(p, sizeof p, 9);
    int fd = open(p, O_CREAT | O_RDWR | O_TRUNC | O_APPEND, 0600);
    CHECK(fd >= 0);
    enum { N = 12 };
    struct aiocb ws[N], sync;
    char text[N][4];
    memset(ws, 0, sizeof ws);
    for (int i = 0; i < N; i++) {
        snprintf(text[i], sizeof text[i], "%03d", i);
        ws[i].aio_fildes = fd;
        ws[i].aio_buf = text[i];
        ws[i].aio_nbytes = 3;
        ws[i].aio_offset = 1000; /* ignored: the descriptor appends */
        CHECK_INT(aio_write(&ws[i]), 0);
    }
    memset(&sync, 0, sizeof sync);
    sync.aio_fildes = fd;
    CHECK_INT(aio_fsync(O_SYNC, &sync), 0);
    CHECK_INT(wait_one(&sync), 0);
    CHECK_INT(aio_return(&sync), 0);
    /* The sync ran after every earlier write had finished. */
    for (int i = 0; i < N; i++) {
        CASE_AT(i);
        CHECK_INT(aio_error(&ws[i]), 0);
        CHECK_INT(aio_return(&ws[i]), 3);
    }
    CASE_AT(-1);
    char got[N * 3 + 1] = {0}, want[N * 3 + 1] = {0};
    for (int i = 0; i < N; i++)
        memcpy(want + 3 * i, text[i], 3);
    CHECK_INT(pread(fd, got, sizeof got, 0), N * 3);
    CHECK_STR(got, want);
    sync.aio_fildes = fd;
    CHECK_INT(aio_fsync(O_DSYNC, &sync), 0);
    CHECK_INT(wait_one(&sync), 0);
    close(fd);
    unlink(p);
}

static void listio(void)
{
    char p[80];
    path_of(p, sizeof p, 7);
    int fd = open(p, O_CREAT | O_RDWR | O_TRUNC, 0600);
    CHECK(fd >= 0);
    CHECK_INT(pwrite(fd, "0123456789", 10, 0), 10);
    int ro = open(p, O_RDONLY);
    CHECK(ro >= 0);
    struct aiocb a = {0}, b = {0}, failing = {0}, nop = {0};
    char rbuf[5] = {0};
    a.aio_fildes = fd, a.aio_lio_opcode = LIO_WRITE, a.aio_buf = "abc", a.aio_nbytes = 3, a.aio_offset = 20;
    b.aio_fildes = fd, b.aio_lio_opcode = LIO_READ, b.aio_buf = rbuf, b.aio_nbytes = 4, b.aio_offset = 2;
    /* A write on a read-only descriptor fails. */
    failing.aio_fildes = ro, failing.aio_lio_opcode = LIO_WRITE, failing.aio_buf = "x", failing.aio_nbytes = 1;
    nop.aio_fildes = fd, nop.aio_lio_opcode = LIO_NOP;
    nop.__err = 12345;
    struct aiocb *list[5] = {&a, NULL, &failing, &b, &nop};
    errno = 0;
    CHECK_INT(lio_listio(LIO_WAIT, list, 5, NULL), -1);
    CHECK_INT(errno, EIO);
    /* Every request had finished by then; each has its own outcome. */
    CHECK_INT(aio_error(&a), 0);
    CHECK_INT(aio_return(&a), 3);
    CHECK_INT(aio_error(&b), 0);
    CHECK_INT(aio_return(&b), 4);
    CHECK_STR(rbuf, "2345");
    CHECK_INT(aio_error(&failing), EBADF);
    CHECK_INT(aio_return(&failing), -1);
    CHECK_INT(nop.__err, 12345);
    char back[3];
    CHECK_INT(pread(fd, back, 3, 20), 3);
    CHECK_MEM(back, "abc", 3);

    struct aiocb *good[2] = {&a, &b};
    CHECK_INT(lio_listio(LIO_WAIT, good, 2, NULL), 0);
    errno = 0;
    CHECK_INT(lio_listio(LIO_WAIT, good, -1, NULL), -1);
    CHECK_INT(errno, EINVAL);
    CHECK_INT(lio_listio(LIO_WAIT, good, 0, NULL), 0);

    /* LIO_NOWAIT with a signal once all are done; the sigevent is a local
     * that is gone by then. */
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGUSR2);
    sigprocmask(SIG_BLOCK, &set, NULL);
    {
        struct sigevent sev = {0};
        sev.sigev_notify = SIGEV_SIGNAL;
        sev.sigev_signo = SIGUSR2;
        sev.sigev_value.sival_ptr = list;
        CHECK_INT(lio_listio(LIO_NOWAIT, good, 2, &sev), 0);
        memset(&sev, 0, sizeof sev);
    }
    siginfo_t si;
    struct timespec five = {5, 0};
    CHECK_INT(sigtimedwait(&set, &si, &five), SIGUSR2);
    CHECK_INT(si.si_code, SI_ASYNCIO);
    CHECK_PTR(si.si_value.sival_ptr, list);
    CHECK_INT(aio_error(&a), 0);
    CHECK_INT(aio_error(&b), 0);
    CHECK_INT(lio_listio(LIO_NOWAIT, good, 2, NULL), 0);
    CHECK_INT(wait_one(&a), 0);
    CHECK_INT(wait_one(&b), 0);
    close(ro);
    close(fd);
    unlink(p);
}

static pthread_t main_thread;
static volatile int notified;
static struct aiocb *volatile notified_cb;
static volatile int ran_elsewhere, done_when_notified;

static void on_done(union sigval v)
{
    /* A pending cancellation of the worker would end the thread here. */
    pthread_testcancel();
    notified_cb = v.sival_ptr;
    ran_elsewhere = !pthread_equal(pthread_self(), main_thread);
    done_when_notified = aio_error(v.sival_ptr) != EINPROGRESS;
    __atomic_store_n(&notified, 1, __ATOMIC_SEQ_CST);
}

static void notification(void)
{
    int fd = open("/dev/zero", O_RDONLY);
    CHECK(fd >= 0);
    char buf[16];
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGUSR1);
    sigprocmask(SIG_BLOCK, &set, NULL);
    struct aiocb cb = {0};
    cb.aio_fildes = fd;
    cb.aio_buf = buf;
    cb.aio_nbytes = sizeof buf;
    cb.aio_sigevent.sigev_notify = SIGEV_SIGNAL;
    cb.aio_sigevent.sigev_signo = SIGUSR1;
    cb.aio_sigevent.sigev_value.sival_ptr = &cb;
    CHECK_INT(aio_read(&cb), 0);
    siginfo_t si;
    struct timespec five = {5, 0};
    CHECK_INT(sigtimedwait(&set, &si, &five), SIGUSR1);
    CHECK_INT(si.si_code, SI_ASYNCIO);
    CHECK_PTR(si.si_value.sival_ptr, &cb);
    CHECK_INT(si.si_pid, getpid());
    CHECK_INT(si.si_uid, getuid());
    CHECK_INT(aio_error(&cb), 0);
    CHECK_INT(aio_return(&cb), sizeof buf);
    close(fd);

    /* By thread: on a thread of its own, after the request is complete,
     * and for a cancelled request with the cancellation no longer pending. */
    main_thread = pthread_self();
    int p[2];
    CHECK_INT(pipe(p), 0);
    for (int cancelled = 0; cancelled < 2; cancelled++) {
        CASE_AT(cancelled);
        struct aiocb t = {0};
        notified = 0;
        t.aio_fildes = p[0];
        t.aio_buf = buf;
        t.aio_nbytes = 1;
        t.aio_sigevent.sigev_notify = SIGEV_THREAD;
        t.aio_sigevent.sigev_notify_function = on_done;
        t.aio_sigevent.sigev_value.sival_ptr = &t;
        CHECK_INT(aio_read(&t), 0);
        if (cancelled)
            CHECK_INT(aio_cancel(p[0], &t), AIO_CANCELED);
        else
            CHECK_INT(write(p[1], "z", 1), 1);
        for (int i = 0; i < 500 && !__atomic_load_n(&notified, __ATOMIC_SEQ_CST); i++)
            usleep(10000);
        CHECK_INT(notified, 1);
        CHECK_PTR(notified_cb, &t);
        CHECK_INT(ran_elsewhere, 1);
        CHECK_INT(done_when_notified, 1);
        CHECK_INT(aio_error(&t), cancelled ? ECANCELED : 0);
    }
    CASE_AT(-1);
    close(p[0]);
    close(p[1]);
}

static void forked(void)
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
        /* The parent's request has no worker here: close cancels nothing
         * and does not wait.  (A child starting requests of its own is
         * aio_fork's: qemu-user cannot start threads in it.) */
        _exit(close(p[0]) != 0 || aio_error(&rd) != EINPROGRESS);
    }
    int st = 0;
    CHECK_INT(waitpid(child, &st, 0), child);
    CHECK(WIFEXITED(st));
    CHECK_INT(WEXITSTATUS(st), 0);
    CHECK_INT(aio_error(&rd), EINPROGRESS);
    CHECK_INT(write(p[1], "q", 1), 1);
    CHECK_INT(wait_one(&rd), 0);
    CHECK_INT(c, 'q');
    close(p[0]);
    close(p[1]);
}

int main(void)
{
    snprintf(dir_path, sizeof dir_path, "/tmp/vela-aio-%d", (int)getpid());
    many_requests();
    submission_errors();
    suspend_and_cancel();
    appending();
    listio();
    notification();
    forked();
    for (int f = 0; f < FILES; f++) {
        char p[80];
        path_of(p, sizeof p, f);
        unlink(p);
    }
    return check_done();
}
