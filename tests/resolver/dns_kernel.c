// The resolver's transport on a real kernel, with no emulator between it
// and the sockets: a child process serves 127.0.0.1 port 53 by UDP and
// TCP (a plain answer, a truncated one whose whole answer comes by TCP,
// NXDOMAIN), and the lookups run against it.
// vela-test: kernel-only=port 53 on 127.0.0.1 must be the test's own
// vela-test: prefix=kernel_dns_prefix
// vela-test: timeout=120
#include <arpa/inet.h>
#include <arpa/nameser.h>
#include <netdb.h>
#include <netinet/in.h>
#include <resolv.h>
#include <signal.h>
#include <stdio.h>
#include <string.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include "../lib/check.h"
#include "loopback.h"

// A forked child answers DNS queries from fixed rules while the parent runs getaddrinfo and
// res_query against it and checks what comes back. Both sockets are bound before the fork, then
// the child loops in serve, passing each query through answer and sending the reply back over the
// transport it came by. The child has no exit condition of its own, so the parent kills and reaps
// it after the last lookup.
enum { kBigCount = 60 };

// The answer to query q (length n) into out: its length.
static int answer(const unsigned char *q, int n, unsigned char *out, int tcp)
{
    // A failed recvfrom arrives here as n = -1 and is caught by the same test as a short header; 0
    // tells the caller there is no reply.
    char name[256];
    if (n < 12 || dn_expand(q, q + n, q + 12, name, sizeof name) < 0)
        return 0;
    // The question ends with two bytes of type and two of class, so q[qend - 3] is the low byte of
    // the type.
    int qend = 12 + dn_skipname(q + 12, q + n) + 4;
    int type = q[qend - 3];
    memcpy(out, q, (size_t)qend);
    out[2] = 0x81;
    out[3] = 0x80;
    int count = 0;
    unsigned char *p = out + qend;
    // A name not listed here, or another type for a listed one, gets a successful reply with no
    // records.
    if (!strcmp(name, "nx.test")) {
        out[3] |= 3;
    } else if (type == 1 && (!strcmp(name, "www.test") || !strcmp(name, "big.test"))) {
        count = strcmp(name, "big.test") ? 1 : kBigCount;
        if (count == kBigCount && !tcp) {
            out[2] |= 0x02;  // too large for UDP: truncated, no records
            count = 0;
        }
        for (int i = 0; i < count; i++) {
            memcpy(p, "\xc0\x0c\0\1\0\1\0\0\0\x3c\0\4\xc0\0\2", 15);
            p[15] = (unsigned char)(count == 1 ? 10 : 100 + i);
            p += 16;
        }
    }
    out[6] = 0;
    out[7] = (unsigned char)count;
    return (int)(p - out);
}

static void serve(int udp, int tcp)
{
    for (;;) {
        // select overwrites the set, so it is rebuilt on every round.
        fd_set set;
        FD_ZERO(&set);
        FD_SET(udp, &set);
        FD_SET(tcp, &set);
        if (select((udp > tcp ? udp : tcp) + 1, &set, NULL, NULL, NULL) < 0)
            continue;
        unsigned char q[512], a[2048];
        if (FD_ISSET(udp, &set)) {
            struct sockaddr_in from;
            socklen_t fl = sizeof from;
            int n = (int)recvfrom(udp, q, sizeof q, 0, (struct sockaddr *)&from, &fl);
            int l = answer(q, n, a, 0);
            if (l)
                sendto(udp, a, (size_t)l, 0, (struct sockaddr *)&from, fl);
        }
        if (FD_ISSET(tcp, &set)) {
            int c = accept(tcp, NULL, NULL);
            unsigned char len[2];
            if (c >= 0 && recv(c, len, 2, MSG_WAITALL) == 2) {
                int n = len[0] << 8 | len[1];
                if (n <= (int)sizeof q && recv(c, q, (size_t)n, MSG_WAITALL) == n) {
                    // The reply is built two bytes in, leaving room for the length prefix that DNS
                    // over TCP needs.
                    int l = answer(q, n, a + 2, 1);
                    a[0] = (unsigned char)(l >> 8);
                    a[1] = (unsigned char)l;
                    send(c, a, (size_t)l + 2, MSG_NOSIGNAL);
                }
            }
            if (c >= 0)
                close(c);
        }
    }
}

int main(void)
{
    int e = loopback_bindable();
    if (e) {
        printf("SKIP: no loopback address (%s)\n", strerror(e));
        return 77;
    }
    struct sockaddr_in a = {.sin_family = AF_INET, .sin_port = htons(53), .sin_addr.s_addr = htonl(INADDR_LOOPBACK)};
    int udp = socket(AF_INET, SOCK_DGRAM, 0), tcp = socket(AF_INET, SOCK_STREAM, 0);
    int on = 1;
    // Connections left in TIME_WAIT by an earlier run would otherwise make the bind fail.
    setsockopt(tcp, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    if (bind(udp, (struct sockaddr *)&a, sizeof a) || bind(tcp, (struct sockaddr *)&a, sizeof a) || listen(tcp, 8)) {
        printf("SKIP: port 53 is not free here\n");
        return 77;
    }
    pid_t child = fork();
    if (!child) {
        serve(udp, tcp);
        _exit(0);
    }
    close(udp);
    close(tcp);

    struct addrinfo hints = {.ai_family = AF_INET, .ai_socktype = SOCK_STREAM}, *res = NULL;
    CHECK_INT(getaddrinfo("www.test", "80", &hints, &res), 0);
    if (res) {
        CHECK_UINT(((struct sockaddr_in *)res->ai_addr)->sin_addr.s_addr, htonl(0xc000020a));
        freeaddrinfo(res);
    }
    CHECK_INT(getaddrinfo("nx.test", "80", &hints, &res), EAI_NONAME);
    // The truncated answer: by TCP, with fast open where the kernel has it.
    res = NULL;
    CHECK_INT(getaddrinfo("big.test", "80", &hints, &res), 0);
    int n = 0;
    for (struct addrinfo *p = res; p; p = p->ai_next)
        n++;
    // getaddrinfo hands back 48 addresses although the reply holds 60; the res_query below sees
    // all of them.
    CHECK_INT(n, 48);
    if (res)
        freeaddrinfo(res);
    unsigned char ans[4096];
    int l = res_query("big.test", ns_c_in, ns_t_a, ans, sizeof ans);
    // The full reply is 26 + 60 * 16 = 986 bytes, so a length over 512 shows that the TCP answer
    // replaced the truncated one.
    CHECK(l > 512);
    ns_msg m;
    CHECK_INT(ns_initparse(ans, l, &m), 0);
    CHECK_INT(ns_msg_count(m, ns_s_an), kBigCount);
    h_errno = 0;
    CHECK_INT(res_query("nx.test", ns_c_in, ns_t_a, ans, sizeof ans), -1);
    CHECK_INT(h_errno, HOST_NOT_FOUND);

    kill(child, SIGKILL);
    waitpid(child, NULL, 0);
    return check_done();
}
