/* The descriptor families against the peer: positioned and vectored I/O
 * past 4 GiB, allocation and advice, data moved inside the kernel,
 * extended attributes, and the event descriptors (eventfd, epoll,
 * inotify, signalfd, timerfd).  Every line printed is the kernel's answer
 * as each library hands it on.
 * vela-test: diff
 */
#define _FILE_OFFSET_BITS 64
#define _TIME_BITS 64
#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdint.h>
#include <stdio.h>
#include <string.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <sys/sendfile.h>
#include <sys/signalfd.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/timerfd.h>
#include <sys/uio.h>
#include <sys/xattr.h>
#include <unistd.h>

#define R(x) do { errno = 0; long long r_ = (long long)(x); printf("%-44s %lld", #x, r_); \
                  if (r_ < 0) printf(" errno %d", errno); printf("\n"); } while (0)

int main(void)
{
    char dir[64], buf[64];
    snprintf(dir, sizeof dir, "/tmp/vela-io-%d", (int)getpid());
    if (mkdir(dir, 0700) || chdir(dir))
        return 1;
    int fd = open("f", O_CREAT | O_RDWR, 0600);
    const long long far = (4LL << 30) + 10;

    /* Vectored and positioned I/O at offsets past 4 GiB. */
    struct iovec w[2] = {{"hello ", 6}, {"world", 5}};
    R(pwritev(fd, w, 2, far));
    char a[4] = {0}, b[8] = {0};
    struct iovec r[2] = {{a, 3}, {b, 8}};
    R(preadv(fd, r, 2, far));
    printf("read back: %.3s|%.8s\n", a, b);
    R(preadv2(fd, r, 2, far + 6, 0));
    printf("read back: %.3s|%.8s\n", a, b);
    R(pwritev2(fd, w, 1, far + 100, 0));
    R(lseek(fd, 0, SEEK_END));
    R(pwritev(fd, w, 2, -1));
    R(preadv(fd, r, 2, -5));
    R(preadv2(fd, r, 2, far, 0x7fff0000));

    /* Allocation and advice. */
    R(posix_fallocate(fd, far + 4096, 8192));
    R(lseek(fd, 0, SEEK_END));
    R(fallocate(fd, FALLOC_FL_KEEP_SIZE, far + 65536, 4096));
    R(lseek(fd, 0, SEEK_END));
    R(posix_fallocate(fd, -1, 10));
    R(posix_fadvise(fd, far, 4096, POSIX_FADV_SEQUENTIAL));
    R(posix_fadvise(fd, 0, 0, 99));
    R(posix_fadvise(-1, 0, 0, POSIX_FADV_NORMAL));
    R(readahead(fd, far, 4096));
    R(sync_file_range(fd, far, 4096, SYNC_FILE_RANGE_WRITE));
    R(sync_file_range(fd, 0, 0, 0x80));

    /* sendfile, splice, tee, copy_file_range. */
    int out = open("g", O_CREAT | O_RDWR | O_TRUNC, 0600);
    off_t off = far;
    R(sendfile(out, fd, &off, 11));
    printf("offset now far+%lld\n", (long long)(off - far));
    int p[2], q[2];
    pipe(p);
    pipe(q);
    off = far + 6;
    R(splice(fd, &off, p[1], NULL, 5, 0));
    R(tee(p[0], q[1], 5, 0));
    R(splice(p[0], NULL, out, NULL, 5, 0));
    R(read(q[0], buf, sizeof buf));
    printf("tee copy: %.5s\n", buf);
    struct iovec v = {"spliced", 7};
    R(vmsplice(p[1], &v, 1, 0));
    R(read(p[0], buf, sizeof buf));
    off_t in_off = far, out_off = 100;
    R(copy_file_range(fd, &in_off, out, &out_off, 11, 0));
    printf("offsets now far+%lld %lld\n", (long long)(in_off - far), (long long)out_off);
    R(pread(out, buf, 11, 100));
    printf("copied: %.11s\n", buf);
    R(copy_file_range(fd, NULL, out, NULL, 1, 1));

    /* Extended attributes. */
    R(setxattr("f", "user.vela", "value", 5, XATTR_CREATE));
    R(setxattr("f", "user.vela", "value", 5, XATTR_CREATE));
    R(fsetxattr(fd, "user.two", "2", 1, 0));
    memset(buf, 0, sizeof buf);
    R(getxattr("f", "user.vela", buf, sizeof buf));
    printf("value: %s\n", buf);
    R(fgetxattr(fd, "user.vela", NULL, 0));
    R(getxattr("f", "user.vela", buf, 2));
    R(getxattr("f", "user.none", buf, sizeof buf));
    R(listxattr("f", NULL, 0));
    R(flistxattr(fd, buf, 2));
    symlink("f", "l");
    R(lgetxattr("l", "user.vela", buf, sizeof buf));
    R(llistxattr("l", buf, sizeof buf));
    R(removexattr("f", "user.vela"));
    R(fremovexattr(fd, "user.two"));
    R(lremovexattr("l", "user.x"));
    R(listxattr("f", buf, sizeof buf));

    /* eventfd and epoll: the event's 64-bit data comes back whole. */
    int e = eventfd(5, EFD_NONBLOCK | EFD_CLOEXEC);
    R(fcntl(e, F_GETFD));
    R(eventfd_write(e, 7));
    eventfd_t val = 0;
    R(eventfd_read(e, &val));
    printf("counter %llu\n", (unsigned long long)val);
    R(eventfd_read(e, &val));
    int ep = epoll_create1(EPOLL_CLOEXEC);
    R(epoll_create(0));
    struct epoll_event ev = {.events = EPOLLIN, .data.u64 = 0x0123456789abcdefULL}, got_ev[4];
    R(epoll_ctl(ep, EPOLL_CTL_ADD, e, &ev));
    R(epoll_wait(ep, got_ev, 4, 0));
    R(eventfd_write(e, 1));
    R(epoll_wait(ep, got_ev, 4, 1000));
    printf("event %x data %llx\n", got_ev[0].events, (unsigned long long)got_ev[0].data.u64);
    R(epoll_pwait(ep, got_ev, 4, 0, NULL));
    R(epoll_ctl(ep, EPOLL_CTL_ADD, e, &ev));

    /* inotify: a new file in a watched folder. */
    int in = inotify_init1(IN_NONBLOCK);
    int wd = inotify_add_watch(in, ".", IN_CREATE);
    printf("watch %d\n", wd > 0);
    close(open("new", O_CREAT | O_WRONLY, 0600));
    char ibuf[256] __attribute__((aligned(8)));
    ssize_t n = read(in, ibuf, sizeof ibuf);
    struct inotify_event *ie = (struct inotify_event *)ibuf;
    printf("inotify %d mask %x name %s\n", n > 0, n > 0 ? ie->mask : 0, n > 0 ? ie->name : "");
    R(inotify_rm_watch(in, wd));
    R(inotify_rm_watch(in, wd));
    R(inotify_add_watch(in, "missing", IN_CREATE));
    close(in);

    /* signalfd: a blocked signal, raised, is read from the descriptor.
     * The mask is set with the raw call: each library's sigset_t starts
     * with the kernel's 8 bytes. */
    sigset_t set;
    memset(&set, 0, sizeof set);
    ((unsigned long *)&set)[0] = 1ul << (SIGUSR1 - 1);
    syscall(SYS_rt_sigprocmask, SIG_BLOCK, &set, NULL, 8);
    int sfd = signalfd(-1, &set, SFD_NONBLOCK | SFD_CLOEXEC);
    R(fcntl(sfd, F_GETFL) & O_NONBLOCK);
    R(read(sfd, buf, sizeof buf));
    raise(SIGUSR1);
    struct signalfd_siginfo si;
    R(read(sfd, &si, sizeof si));
    printf("signal %u\n", si.ssi_signo);
    close(sfd);

    /* timerfd: a 300 ms timer (long enough that a loaded machine still
     * reads it before it fires), read back, fired once. */
    int t = timerfd_create(CLOCK_MONOTONIC, TFD_CLOEXEC);
    struct itimerspec its = {.it_interval = {0, 0}, .it_value = {0, 300000000}}, old, cur;
    R(timerfd_settime(t, 0, &its, &old));
    printf("old %lld.%09ld\n", (long long)old.it_value.tv_sec, old.it_value.tv_nsec);
    R(timerfd_gettime(t, &cur));
    printf("left within 300ms %d\n", cur.it_value.tv_sec == 0 && cur.it_value.tv_nsec > 0 &&
                                     cur.it_value.tv_nsec <= 300000000);
    uint64_t fired = 0;
    R(read(t, &fired, sizeof fired));
    printf("fired %llu\n", (unsigned long long)fired);
    its.it_value.tv_nsec = 1000000000;
    R(timerfd_settime(t, 0, &its, NULL));
    close(t);

    close(fd);
    close(out);
    unlink("f");
    unlink("g");
    unlink("l");
    unlink("new");
    chdir("/");
    rmdir(dir);
    return 0;
}
