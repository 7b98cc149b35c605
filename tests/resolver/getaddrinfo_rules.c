// The lookup rules where this library's answer is its own or the peer's
// differs: the wrong family gives EAI_NODATA, services above 65535 or
// empty are EAI_SERVICE, socket type 0 means TCP and UDP only, protocol
// and socket type must agree, AI_V4MAPPED | AI_ALL for the loopback
// addresses; the result block freed in parts; the hosts file's long
// lines; getnameinfo, the service and protocol entries, the error texts.
// vela-test: prefix=lookup_prefix
// vela-test: cflags=-fno-builtin
#include <arpa/inet.h>
#include <errno.h>
#include <netdb.h>
#include <netinet/ether.h>
#include <stdio.h>
#include <string.h>
#include <sys/socket.h>
#include "../lib/check.h"

static int count(struct addrinfo *a)
{
    int n = 0;
    for (; a; a = a->ai_next)
        n++;
    return n;
}

static int gai(const char *host, const char *serv, int family, int socktype, int protocol, int flags,
               struct addrinfo **res)
{
    struct addrinfo hints = {.ai_family = family, .ai_socktype = socktype, .ai_protocol = protocol,
                             .ai_flags = flags};
    *res = NULL;
    return getaddrinfo(host, serv, &hints, res);
}

static void codes(void)
{
    static const struct {
        const char *host, *serv;
        int family, socktype, protocol, flags, result;
    } cases[] = {
        {"192.0.2.1", NULL, AF_INET6, 0, 0, 0, EAI_NODATA},
        {"2001:db8::1", NULL, AF_INET, 0, 0, 0, EAI_NODATA},
        {"one", NULL, AF_INET6, 0, 0, 0, EAI_NODATA},       // in the hosts file, but IPv4 only
        {"2001:db8::1%eth99", NULL, AF_UNSPEC, 0, 0, 0, EAI_NONAME},  // a name as scope needs link-local
        {"fe80::1%99999999999", NULL, AF_UNSPEC, 0, 0, 0, EAI_NONAME},
        {"192.0.2.1", "65536", AF_INET, 0, 0, 0, EAI_SERVICE},
        {"192.0.2.1", "99999", AF_INET, 0, 0, 0, EAI_SERVICE},
        {"192.0.2.1", "", AF_INET, 0, 0, 0, EAI_SERVICE},
        {"192.0.2.1", "http", AF_INET, 0, 0, AI_NUMERICSERV, EAI_NONAME},
        {"192.0.2.1", "badport", AF_INET, 0, 0, 0, EAI_SERVICE},
        {"192.0.2.1", "80", AF_INET, SOCK_STREAM, IPPROTO_UDP, 0, EAI_SERVICE},
        {"192.0.2.1", "80", AF_INET, SOCK_RAW, 0, 0, EAI_SERVICE},
        {"one", "80", AF_INET, 0, 0, AI_NUMERICHOST, EAI_NONAME},
        {NULL, NULL, AF_UNSPEC, 0, 0, 0, EAI_NONAME},
        {"192.0.2.1", NULL, AF_UNIX, 0, 0, 0, EAI_FAMILY},
        {"192.0.2.1", NULL, AF_UNSPEC, 0, 0, 0x40000, EAI_BADFLAGS},
        {"", NULL, AF_UNSPEC, 0, 0, 0, EAI_NONAME},
    };
    for (size_t i = 0; i < sizeof cases / sizeof *cases; i++) {
        struct addrinfo *res;
        CASE_AT(i);
        CHECK_INT(gai(cases[i].host, cases[i].serv, cases[i].family, cases[i].socktype, cases[i].protocol,
                      cases[i].flags, &res),
                  cases[i].result);
    }
    CASE_AT(-1);
}

static void shapes(void)
{
    struct addrinfo *res;
    // Socket type 0: a TCP and a UDP cell per address, nothing else.
    CHECK_INT(gai("192.0.2.1", "7", AF_INET, 0, 0, 0, &res), 0);
    CHECK_INT(count(res), 2);
    CHECK_INT(res->ai_socktype, SOCK_STREAM);
    CHECK_INT(res->ai_protocol, IPPROTO_TCP);
    CHECK_INT(res->ai_next->ai_socktype, SOCK_DGRAM);
    CHECK_INT(res->ai_next->ai_protocol, IPPROTO_UDP);
    freeaddrinfo(res);
    // Another socket type without a service: one cell with its values.
    CHECK_INT(gai("192.0.2.1", NULL, AF_INET, SOCK_RAW, 7, 0, &res), 0);
    CHECK_INT(count(res), 1);
    CHECK_INT(res->ai_socktype, SOCK_RAW);
    CHECK_INT(res->ai_protocol, 7);
    freeaddrinfo(res);
    // The null host: loopback, or with AI_PASSIVE the wildcard, for both
    // families; AF_INET6 with AI_V4MAPPED | AI_ALL keeps both.
    CHECK_INT(gai(NULL, "80", AF_UNSPEC, SOCK_STREAM, 0, AI_PASSIVE, &res), 0);
    CHECK_INT(count(res), 2);
    freeaddrinfo(res);
    CHECK_INT(gai(NULL, "80", AF_INET6, SOCK_STREAM, 0, AI_V4MAPPED | AI_ALL, &res), 0);
    CHECK_INT(count(res), 2);
    if (count(res) == 2) {
        char t[INET6_ADDRSTRLEN];
        inet_ntop(AF_INET6, &((struct sockaddr_in6 *)res->ai_next->ai_addr)->sin6_addr, t, sizeof t);
        CHECK_STR(t, "::ffff:127.0.0.1");
    }
    freeaddrinfo(res);
    // The canonical name comes without AI_CANONNAME too, shared by all cells.
    CHECK_INT(gai("two", "7", AF_INET, 0, 0, 0, &res), 0);
    CHECK_STR(res->ai_canonname, "two.example");
    CHECK(res->ai_next->ai_canonname == res->ai_canonname);
    freeaddrinfo(res);
    // A numeric host has no canonical name but its own text.
    CHECK_INT(gai("192.0.2.1", "7", AF_INET, SOCK_STREAM, 0, AI_CANONNAME, &res), 0);
    CHECK_STR(res->ai_canonname, "192.0.2.1");
    freeaddrinfo(res);
    // The name at the end of a line longer than the line buffer is not
    // seen (and no piece of the line is taken for a line of its own); the
    // name early in it is.
    CHECK_INT(gai("late.example", NULL, AF_INET, SOCK_STREAM, 0, AI_NUMERICSERV, &res), EAI_AGAIN);
    CHECK_INT(gai("alias7", NULL, AF_INET, SOCK_STREAM, 0, 0, &res), 0);
    freeaddrinfo(res);
    // A name on two lines, one of each family: both addresses.
    CHECK_INT(gai("localhost", "7", AF_UNSPEC, SOCK_STREAM, 0, 0, &res), 0);
    CHECK_INT(count(res), 2);
    freeaddrinfo(res);
    CHECK_INT(gai("dual", "7", AF_UNSPEC, SOCK_STREAM, 0, 0, &res), 0);
    CHECK_INT(count(res), 2);
    if (count(res) == 2)
        CHECK(res->ai_family != res->ai_next->ai_family);
    freeaddrinfo(res);
    CHECK_INT(gai("dual", "7", AF_INET6, SOCK_STREAM, 0, AI_V4MAPPED | AI_ALL, &res), 0);
    CHECK_INT(count(res), 2);
    freeaddrinfo(res);
    // A scope by interface name on a link-local address.
    CHECK_INT(gai("fe80::1%lo", NULL, AF_INET6, SOCK_STREAM, 0, 0, &res), 0);
    CHECK_UINT(((struct sockaddr_in6 *)res->ai_addr)->sin6_scope_id, 1);
    freeaddrinfo(res);
}

// A result split in two: the head and the tail are freed apart, and the
// block goes only with the last cell.
static void split_free(void)
{
    struct addrinfo *res;
    CHECK_INT(gai("multi", "7", AF_INET, 0, 0, 0, &res), 0);
    CHECK_INT(count(res), 4);
    struct addrinfo *second = res->ai_next;
    res->ai_next = NULL;
    freeaddrinfo(second);
    // The head is still readable: the block is alive.
    CHECK_INT(res->ai_family, AF_INET);
    CHECK_INT(((struct sockaddr_in *)res->ai_addr)->sin_port, htons(7));
    freeaddrinfo(res);
    freeaddrinfo(NULL);
}

static void names(void)
{
    char host[NI_MAXHOST], serv[NI_MAXSERV];
    struct sockaddr_in sin = {.sin_family = AF_INET, .sin_port = htons(80)};
    inet_pton(AF_INET, "192.0.2.2", &sin.sin_addr);
    CHECK_INT(getnameinfo((struct sockaddr *)&sin, sizeof sin, host, sizeof host, serv, sizeof serv, 0), 0);
    CHECK_STR(host, "two.example");
    CHECK_STR(serv, "http");
    CHECK_INT(getnameinfo((struct sockaddr *)&sin, sizeof sin, host, sizeof host, serv, sizeof serv,
                          NI_NUMERICHOST | NI_NUMERICSERV),
              0);
    CHECK_STR(host, "192.0.2.2");
    CHECK_STR(serv, "80");
    sin.sin_port = htons(514);
    CHECK_INT(getnameinfo((struct sockaddr *)&sin, sizeof sin, NULL, 0, serv, sizeof serv, NI_DGRAM), 0);
    CHECK_STR(serv, "syslog");
    CHECK_INT(getnameinfo((struct sockaddr *)&sin, sizeof sin, NULL, 0, serv, sizeof serv, 0), 0);
    CHECK_STR(serv, "514");
    sin.sin_port = htons(4000);  // its name is longer than 31 characters
    CHECK_INT(getnameinfo((struct sockaddr *)&sin, sizeof sin, NULL, 0, serv, sizeof serv, 0), 0);
    CHECK_STR(serv, "4000");
    CHECK_INT(getnameinfo((struct sockaddr *)&sin, sizeof sin, NULL, 0, serv, 4, 0), EAI_OVERFLOW);
    CHECK_INT(getnameinfo((struct sockaddr *)&sin, sizeof sin - 1, host, sizeof host, NULL, 0, 0), EAI_FAMILY);
    // An IPv6 address of the hosts file, and one with a scope.
    struct sockaddr_in6 sin6 = {.sin6_family = AF_INET6};
    inet_pton(AF_INET6, "2001:db8::5", &sin6.sin6_addr);
    CHECK_INT(getnameinfo((struct sockaddr *)&sin6, sizeof sin6, host, sizeof host, NULL, 0, 0), 0);
    CHECK_STR(host, "six.example");
    inet_pton(AF_INET6, "fe80::1", &sin6.sin6_addr);
    sin6.sin6_scope_id = 1;
    CHECK_INT(getnameinfo((struct sockaddr *)&sin6, sizeof sin6, host, sizeof host, NULL, 0, 0), 0);
    CHECK_STR(host, "scoped.example");
    CHECK_INT(getnameinfo((struct sockaddr *)&sin6, sizeof sin6, host, sizeof host, NULL, 0, NI_NUMERICHOST), 0);
    CHECK_STR(host, "fe80::1%lo");
    CHECK_INT(getnameinfo((struct sockaddr *)&sin6, sizeof sin6, host, sizeof host, NULL, 0,
                          NI_NUMERICHOST | NI_NUMERICSCOPE),
              0);
    CHECK_STR(host, "fe80::1%1");
}

static void entries(void)
{
    struct servent *s = getservbyname("www", "tcp");
    CHECK(s && s->s_port == htons(80) && !strcmp(s->s_proto, "tcp") && !strcmp(s->s_name, "www"));
    s = getservbyname("echo", "udp");
    CHECK(s && s->s_port == htons(7) && !strcmp(s->s_proto, "udp"));
    CHECK(getservbyname("80", NULL) == NULL);
    CHECK(getservbyname("http", "udp") == NULL);
    CHECK(getservbyname("http", "sctp") == NULL);
    s = getservbyport(htons(53), "udp");
    CHECK(s && !strcmp(s->s_name, "domain") && !strcmp(s->s_proto, "udp"));
    s = getservbyport(htons(514), NULL);
    CHECK(s && !strcmp(s->s_name, "syslog") && !strcmp(s->s_proto, "udp"));
    CHECK(getservbyport(htons(9), NULL) == NULL);
    struct servent se, *res;
    char buf[4];
    CHECK_INT(getservbyname_r("http", "tcp", &se, buf, sizeof buf, &res), ERANGE);
    CHECK_INT(getservbyport_r(htons(80), "tcp", &se, buf, sizeof buf, &res), ERANGE);
    char big[64];
    CHECK_INT(getservbyport_r(htons(80), "tcp", &se, big, sizeof big, &res), 0);
    CHECK(res == &se && !strcmp(se.s_name, "http"));

    struct protoent *p = getprotobyname("tcp");
    CHECK(p && p->p_proto == 6);
    CHECK(getprotobynumber(7) == NULL);
    p = getprotobynumber(255);
    CHECK(p && !strcmp(p->p_name, "raw"));
    setprotoent(0);
    int n = 0;
    while (getprotoent())
        n++;
    CHECK_INT(n, 36);

    struct ether_addr e, *ep = ether_aton("0:1b:a:FF:c:d");
    CHECK(ep != NULL);
    CHECK_STR(ep ? ether_ntoa(ep) : "", "00:1B:0A:FF:0C:0D");
    CHECK(ether_aton("00:11:22:33:44") == NULL);
    CHECK(ether_aton("00:11:22:33:44:55:66") == NULL);
    CHECK(ether_aton_r("001:1:1:1:1:1", &e) == NULL);
    CHECK_INT(ether_hostton("x", &e), -1);

    // A host entry from the hosts file with its aliases.
    struct hostent *h = gethostbyname("first-alias");
    CHECK(h && !strcmp(h->h_name, "two.example") && !strcmp(h->h_aliases[1], "first-alias"));
    struct hostent he, *hr;
    char hb[256];
    int err;
    CHECK_INT(gethostbyaddr_r("\xc0\x00\x02\x01", 3, AF_INET, &he, hb, sizeof hb, &hr, &err), EINVAL);
    CHECK_INT(gethostbyaddr_r("\xc0\x00\x02\x01", 4, AF_INET, &he, hb, sizeof hb, &hr, &err), 0);
    CHECK_STR(he.h_name, "one.example");
}

static void texts(void)
{
    static const struct {
        int e;
        const char *text;
    } gai_texts[] = {{EAI_BADFLAGS, "Invalid flags"},        {EAI_NONAME, "Name does not resolve"},
                     {EAI_AGAIN, "Try again"},               {EAI_FAIL, "Non-recoverable error"},
                     {EAI_NODATA, "Name has no usable address"},
                     {EAI_FAMILY, "Unrecognized address family or invalid length"},
                     {EAI_SOCKTYPE, "Unrecognized socket type"}, {EAI_SERVICE, "Unrecognized service"},
                     {-9, "Unknown error"},                  {EAI_MEMORY, "Out of memory"},
                     {EAI_SYSTEM, "System error"},           {EAI_OVERFLOW, "Overflow"},
                     {-13, "Unknown error"},                 {5, "Unknown error"},
                     {0, "Unknown error"},                   {-1000, "Unknown error"}};
    for (size_t i = 0; i < sizeof gai_texts / sizeof *gai_texts; i++) {
        CASE_AT(i);
        CHECK_STR(gai_strerror(gai_texts[i].e), gai_texts[i].text);
    }
    CASE_AT(-1);
    CHECK_STR(hstrerror(HOST_NOT_FOUND), "Host not found");
    CHECK_STR(hstrerror(TRY_AGAIN), "Try again");
    CHECK_STR(hstrerror(NO_RECOVERY), "Non-recoverable error");
    CHECK_STR(hstrerror(NO_DATA), "Address not available");
    CHECK_STR(hstrerror(0), "Unknown error");
    CHECK_STR(hstrerror(5), "Unknown error");
}

int main(void)
{
    codes();
    shapes();
    split_free();
    names();
    entries();
    texts();
    return check_done();
}
