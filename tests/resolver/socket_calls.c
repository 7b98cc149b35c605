// The socket calls on sockets that need no network: a UNIX pair passing a
// descriptor with sendmsg/recvmsg; datagrams in batches with sendmmsg and
// recvmmsg with its time-out; options read back; the type flags of socket
// and socketpair.  (Loopback TCP and UDP: socket_loopback.c.)
// vela-test: cflags=-fno-builtin
#include <errno.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <string.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <time.h>
#include <unistd.h>
#include "../lib/check.h"


// Exercises socket calls without any network traffic, through three independent functions that
// main runs in turn. The first sends a pipe's write end across a UNIX stream pair and proves that
// it arrived by writing through the copy. The second moves three datagrams through a non-blocking
// pair in one call each way. The third sets and reads back options on an unconnected socket, then
// checks the errors for bad arguments. Each opens and closes its own descriptors, so their order
// does not matter.
static void pass_descriptor(void)
{
    int sv[2];
    CHECK_INT(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sv), 0);
    CHECK(fcntl(sv[0], F_GETFD) & FD_CLOEXEC);
    CHECK(fcntl(sv[1], F_GETFD) & FD_CLOEXEC);
    int pipefd[2];
    CHECK_INT(pipe(pipefd), 0);
    // The union gives the byte array the alignment of a cmsghdr, which CMSG_FIRSTHDR's result
    // relies on.
    union {
        struct cmsghdr h;
        char space[CMSG_SPACE(sizeof(int))];
    } ctl;
    memset(&ctl, 0, sizeof ctl);
    // On a stream socket Linux needs at least one byte of real data to carry a control message.
    struct iovec iov = {(void *)"x", 1};
    struct msghdr m = {.msg_iov = &iov, .msg_iovlen = 1, .msg_control = &ctl, .msg_controllen = sizeof ctl};
    struct cmsghdr *c = CMSG_FIRSTHDR(&m);
    c->cmsg_level = SOL_SOCKET;
    c->cmsg_type = SCM_RIGHTS;
    // CMSG_LEN leaves out the trailing padding that CMSG_SPACE counted for the buffer.
    c->cmsg_len = CMSG_LEN(sizeof(int));
    memcpy(CMSG_DATA(c), &pipefd[1], sizeof(int));
    CHECK_INT(sendmsg(sv[0], &m, 0), 1);

    char byte;
    union {
        struct cmsghdr h;
        char space[CMSG_SPACE(sizeof(int))];
    } in;
    struct iovec riov = {&byte, 1};
    struct msghdr r = {.msg_iov = &riov, .msg_iovlen = 1, .msg_control = &in, .msg_controllen = sizeof in};
    CHECK_INT(recvmsg(sv[1], &r, 0), 1);
    struct cmsghdr *rc = CMSG_FIRSTHDR(&r);
    CHECK(rc && rc->cmsg_type == SCM_RIGHTS);
    // With no control message this stays -1, so the write below fails instead of using an
    // indeterminate descriptor.
    int got = -1;
    if (rc)
        memcpy(&got, CMSG_DATA(rc), sizeof got);
    // The received descriptor writes into the same pipe.
    CHECK_INT(write(got, "y", 1), 1);
    char back;
    CHECK_INT(read(pipefd[0], &back, 1), 1);
    CHECK_INT(back, 'y');
    close(got);
    close(pipefd[0]);
    close(pipefd[1]);
    close(sv[0]);
    close(sv[1]);
}

static void batches(void)
{
    int sv[2];
    CHECK_INT(socketpair(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK, 0, sv), 0);
    // SOCK_NONBLOCK shows up in the status flags (F_GETFL), close-on-exec in the descriptor flags
    // (F_GETFD).
    CHECK(fcntl(sv[0], F_GETFL) & O_NONBLOCK);
    struct iovec out[3] = {{(void *)"one", 3}, {(void *)"three", 5}, {(void *)"x", 1}};
    struct mmsghdr mo[3];
    memset(mo, 0, sizeof mo);
    for (int i = 0; i < 3; i++) {
        mo[i].msg_hdr.msg_iov = &out[i];
        mo[i].msg_hdr.msg_iovlen = 1;
    }
    // The result counts messages, not bytes: 3, not 3 + 5 + 1 = 9. The bytes of each go to its
    // msg_len.
    CHECK_INT(sendmmsg(sv[0], mo, 3, 0), 3);
    CHECK_UINT(mo[1].msg_len, 5);
    char b[3][8];
    struct iovec in[3];
    struct mmsghdr mi[3];
    memset(mi, 0, sizeof mi);
    for (int i = 0; i < 3; i++) {
        in[i] = (struct iovec){b[i], sizeof b[i]};
        mi[i].msg_hdr.msg_iov = &in[i];
        mi[i].msg_hdr.msg_iovlen = 1;
    }
    // All three datagrams are queued by now, so the one-second limit is not waited out.
    struct timespec t = {1, 0};
    CHECK_INT(recvmmsg(sv[1], mi, 3, 0, &t), 3);
    CHECK_UINT(mi[0].msg_len, 3);
    CHECK_UINT(mi[1].msg_len, 5);
    CHECK_MEM(b[1], "three", 5);
    // Nothing left: a non-blocking socket says so at once.
    CHECK_INT(recvmmsg(sv[1], mi, 3, 0, &t), -1);
    CHECK(errno == EAGAIN);
    close(sv[0]);
    close(sv[1]);
}

static void options(void)
{
    int s = socket(AF_INET, SOCK_DGRAM, 0);
    // 2.5 seconds, so both the seconds and the microseconds must survive the round trip.
    struct timeval tv = {2, 500000}, back = {0, 0};
    CHECK_INT(setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv), 0);
    socklen_t l = sizeof back;
    CHECK_INT(getsockopt(s, SOL_SOCKET, SO_RCVTIMEO, &back, &l), 0);
    CHECK_INT(l, sizeof back);
    CHECK_INT(back.tv_sec, 2);
    CHECK_INT(back.tv_usec, 500000);
    int type = 0;
    // getsockopt overwrites the length, which still holds the size of a timeval here.
    l = sizeof type;
    CHECK_INT(getsockopt(s, SOL_SOCKET, SO_TYPE, &type, &l), 0);
    CHECK_INT(type, SOCK_DGRAM);
    CHECK_INT(setsockopt(s, SOL_SOCKET, 12345, &type, sizeof type), -1);
    CHECK_INT(errno, ENOPROTOOPT);
    close(s);
    CHECK_INT(socket(AF_INET, 99, 0), -1);
    CHECK(errno == EINVAL || errno == ESOCKTNOSUPPORT || errno == EPROTONOSUPPORT);
    struct sockaddr_in a;
    socklen_t al = sizeof a;
    CHECK_INT(getsockname(-1, (struct sockaddr *)&a, &al), -1);
    CHECK_INT(errno, EBADF);
}


int main(void)
{
    pass_descriptor();
    batches();
    options();
    return check_done();
}
