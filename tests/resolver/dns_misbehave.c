// The outcome of each misbehaving-server case of dns_misbehave.py (the
// case is the argument): the good answer when one follows the bad one, a
// clean failure otherwise, and for malformed answers the records that can
// be read and parse errors for the rest, never a read outside the answer.
// vela-test: driver=dns_misbehave.py
// vela-test: timeout=300
#include <arpa/inet.h>
#include <arpa/nameser.h>
#include <errno.h>
#include <fcntl.h>
#include <netdb.h>
#include <pthread.h>
#include <resolv.h>
#include <stdio.h>
#include <string.h>
#include <sys/socket.h>
#include "../lib/check.h"

// The IPv4 addresses getaddrinfo gives for name, as text; the result code.
static int lookup(const char *name, char *out, size_t size, char *canon)
{
    struct addrinfo hints = {.ai_family = AF_INET, .ai_socktype = SOCK_DGRAM, .ai_flags = AI_CANONNAME}, *res;
    *out = 0;
    if (canon)
        *canon = 0;
    int r = getaddrinfo(name, NULL, &hints, &res);
    if (r)
        return r;
    for (struct addrinfo *a = res; a; a = a->ai_next) {
        size_t l = strlen(out);
        snprintf(out + l, size - l, "%s%s", l ? " " : "",
                 inet_ntoa(((struct sockaddr_in *)a->ai_addr)->sin_addr));
    }
    if (canon && res->ai_canonname)
        strcpy(canon, res->ai_canonname);
    freeaddrinfo(res);
    return 0;
}

// The answer res_query gives, with ns_initparse's verdict on it.
static int parse_verdict(const char *name)
{
    unsigned char ans[4096];
    int n = res_query(name, ns_c_in, ns_t_a, ans, sizeof ans);
    if (n < 0)
        return -100;
    ns_msg m;
    errno = 0;
    int r = ns_initparse(ans, n, &m);
    return r < 0 ? -errno : r;
}

static void *query_silent(void *arg)
{
    unsigned char ans[512];
    res_query((const char *)arg, ns_c_in, ns_t_a, ans, sizeof ans);
    return NULL;
}

// The lowest descriptor number not in use.
static int lowest_free(void)
{
    int fd = dup(0);
    close(fd);
    return fd;
}

int main(int argc, char **argv)
{
    if (argc < 2)
        return 2;
    const char *c = argv[1];
    char name[64], out[256], canon[256];
    snprintf(name, sizeof name, "%s.bad", c);
    if (!strcmp(c, "silent")) {
        unsigned char ans[512];
        h_errno = 0;
        CHECK_INT(res_query(name, ns_c_in, ns_t_a, ans, sizeof ans), -1);
        CHECK_INT(h_errno, TRY_AGAIN);
    } else if (!strcmp(c, "cancel")) {
        // Cancelled in the wait: the clean-up handler closes the socket.
        int before = lowest_free();
        pthread_t t;
        CHECK_INT(pthread_create(&t, NULL, query_silent, name), 0);
        usleep(300000);
        CHECK_INT(pthread_cancel(t), 0);
        void *r;
        CHECK_INT(pthread_join(t, &r), 0);
        CHECK(r == PTHREAD_CANCELED);
        CHECK_INT(lowest_free(), before);
        CHECK_INT(fcntl(before, F_GETFD), -1);
    } else if (!strcmp(c, "servfail") || !strcmp(c, "wrongid") || !strcmp(c, "wrongport") ||
               !strcmp(c, "wrongaddr") || !strcmp(c, "otherq") || !strcmp(c, "tcpgood") || !strcmp(c, "mapped")) {
        // The decoy says 6.6.6.6; only the proper answer says 192.0.2.1.
        CHECK_INT(lookup(name, out, sizeof out, NULL), 0);
        CHECK_STR(out, "192.0.2.1");
    } else if (!strcmp(c, "truncmid") || !strcmp(c, "counts")) {
        // The first record is whole; the message is not.
        CHECK_INT(lookup(name, out, sizeof out, NULL), 0);
        CHECK_STR(out, "192.0.2.1");
        CHECK_INT(parse_verdict(name), -EMSGSIZE);
    } else if (!strcmp(c, "loop") || !strcmp(c, "pastend")) {
        // The answer walker does not follow names; the record's owner (and
        // the CNAME target) cannot be expanded, so the canonical name stays.
        CHECK_INT(lookup(name, out, sizeof out, canon), 0);
        CHECK_STR(out, "192.0.2.1");
        CHECK_STR(canon, name);
        unsigned char ans[4096];
        int n = res_query(name, ns_c_in, ns_t_a, ans, sizeof ans);
        CHECK(n > 12);
        ns_msg m;
        ns_rr rr;
        CHECK_INT(ns_initparse(ans, n, &m), 0);
        int last = ns_msg_count(m, ns_s_an) - 1;
        errno = 0;
        CHECK_INT(ns_parserr(&m, ns_s_an, last, &rr), -1);
        CHECK_INT(errno, EMSGSIZE);
        char text[NS_MAXDNAME];
        const unsigned char *owner = ans + n - 16;  // the last record's owner name
        CHECK_INT(dn_expand(ans, ans + n, owner, text, sizeof text), -1);
    } else if (!strcmp(c, "tcpbig") || !strcmp(c, "tcpshort")) {
        // A TCP answer that never completes: no answer, and at once.
        CHECK_INT(lookup(name, out, sizeof out, NULL), EAI_AGAIN);
    } else {
        printf("unknown case %s\n", c);
        return 2;
    }
    return check_done();
}
