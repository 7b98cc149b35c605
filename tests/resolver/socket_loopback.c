// The socket calls over the loopback interface: a TCP connection with
// listen, accept4's flags, the names of both ends, sockatmark and
// shutdown; a datagram's time stamp as a 64-bit control message;
// bindresvport.  A test machine boots with lo down: the test brings it up
// (as root), and skips where it cannot.  A
// machine without a loopback address up skips.
// vela-test: cflags=-fno-builtin
#include <errno.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <stdio.h>
#include <string.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <time.h>
#include <unistd.h>
#include "../lib/check.h"
#include "loopback.h"

// A datagram's receive time as a 64-bit struct timeval control message,
// whichever form of the option the kernel took.
static void timestamps(void)
{
    int r = socket(AF_INET, SOCK_DGRAM, 0), w = socket(AF_INET, SOCK_DGRAM, 0);
    struct sockaddr_in a = {.sin_family = AF_INET, .sin_addr.s_addr = htonl(INADDR_LOOPBACK)};
    socklen_t al = sizeof a;
    CHECK_INT(bind(r, (struct sockaddr *)&a, sizeof a), 0);
    CHECK_INT(getsockname(r, (struct sockaddr *)&a, &al), 0);
    int on = 1;
    CHECK_INT(setsockopt(r, SOL_SOCKET, SO_TIMESTAMP, &on, sizeof on), 0);
    CHECK_INT(sendto(w, "t", 1, 0, (struct sockaddr *)&a, sizeof a), 1);
    char byte;
    union {
        struct cmsghdr h;
        char space[256];
    } ctl;
    struct iovec iov = {&byte, 1};
    struct msghdr m = {.msg_iov = &iov, .msg_iovlen = 1, .msg_control = &ctl, .msg_controllen = sizeof ctl};
    CHECK_INT(recvmsg(r, &m, 0), 1);
    struct timeval tv = {0, -1};
    for (struct cmsghdr *c = CMSG_FIRSTHDR(&m); c; c = CMSG_NXTHDR(&m, c))
        if (c->cmsg_level == SOL_SOCKET && c->cmsg_type == SCM_TIMESTAMP && c->cmsg_len == CMSG_LEN(sizeof tv))
            memcpy(&tv, CMSG_DATA(c), sizeof tv);
    long long now = (long long)time(NULL);
    CHECK(tv.tv_sec > now - 60 && tv.tv_sec <= now + 1);
    CHECK(tv.tv_usec >= 0 && tv.tv_usec < 1000000);
    close(r);
    close(w);
}

static void tcp_loopback(void)
{
    int l = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    CHECK(l >= 0);
    CHECK(fcntl(l, F_GETFD) & FD_CLOEXEC);
    struct sockaddr_in a = {.sin_family = AF_INET, .sin_addr.s_addr = htonl(INADDR_LOOPBACK)};
    CHECK_INT(bind(l, (struct sockaddr *)&a, sizeof a), 0);
    CHECK_INT(listen(l, 4), 0);
    socklen_t al = sizeof a;
    CHECK_INT(getsockname(l, (struct sockaddr *)&a, &al), 0);
    CHECK(a.sin_port != 0);

    int c = socket(AF_INET, SOCK_STREAM, 0);
    CHECK_INT(connect(c, (struct sockaddr *)&a, sizeof a), 0);
    struct sockaddr_in peer;
    socklen_t pl = sizeof peer;
    int s = accept4(l, (struct sockaddr *)&peer, &pl, SOCK_NONBLOCK | SOCK_CLOEXEC);
    CHECK(s >= 0);
    CHECK(fcntl(s, F_GETFL) & O_NONBLOCK);
    CHECK(fcntl(s, F_GETFD) & FD_CLOEXEC);
    CHECK_INT(pl, sizeof peer);
    struct sockaddr_in mine, theirs;
    socklen_t ml = sizeof mine, tl = sizeof theirs;
    CHECK_INT(getsockname(c, (struct sockaddr *)&mine, &ml), 0);
    CHECK_INT(getpeername(s, (struct sockaddr *)&theirs, &tl), 0);
    CHECK_UINT(mine.sin_port, theirs.sin_port);
    CHECK_UINT(peer.sin_port, mine.sin_port);
    CHECK_INT(accept4(l, NULL, NULL, 0x7fff0000), -1);
    CHECK_INT(errno, EINVAL);

    // Nothing to read yet on the non-blocking end.
    char buf[16];
    CHECK_INT(recv(s, buf, sizeof buf, 0), -1);
    CHECK(errno == EAGAIN);
    CHECK_INT(send(c, "hello", 5, 0), 5);
    CHECK_INT(sockatmark(s), 0);
    CHECK_INT(shutdown(c, SHUT_WR), 0);
    struct pollfd p = {s, POLLIN, 0};
    poll(&p, 1, 5000);
    CHECK_INT(recv(s, buf, sizeof buf, MSG_WAITALL), 5);
    CHECK_MEM(buf, "hello", 5);
    poll(&p, 1, 5000);
    CHECK_INT(recv(s, buf, sizeof buf, 0), 0);  // the end the other side shut
    CHECK_INT(shutdown(s, 99), -1);
    CHECK_INT(errno, EINVAL);
    close(s);
    close(c);
    close(l);
}

int main(void)
{
    int e = loopback_bindable();
    if (e) {
        printf("SKIP: no loopback address to bind (%s)\n", strerror(e));
        return 77;
    }
    timestamps();
    tcp_loopback();
    // bindresvport: a port of the reserved range, written back.
    int s = socket(AF_INET, SOCK_DGRAM, 0);
    struct sockaddr_in r = {.sin_family = AF_INET, .sin_addr.s_addr = htonl(INADDR_LOOPBACK)};
    CHECK_INT(bindresvport(s, &r), 0);
    CHECK(ntohs(r.sin_port) >= 600 && ntohs(r.sin_port) <= 1023);
    struct sockaddr_in back;
    socklen_t bl = sizeof back;
    CHECK_INT(getsockname(s, (struct sockaddr *)&back, &bl), 0);
    CHECK_UINT(back.sin_port, r.sin_port);
    close(s);
    return check_done();
}
