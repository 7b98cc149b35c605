// getaddrinfo against the peer on what needs no name server: numeric
// hosts and services, hosts-file entries (IPv4, IPv6, aliases, comments,
// several lines for one name, a line longer than the line buffer with the
// name early in it), services-file entries, the flags with a meaning for
// these, and the result order.  Canonical names are compared only where
// AI_CANONNAME asks for them (this library reports them always).  Where
// the peer departs from this library's rules (an address of the other
// family, services above 65535 or empty, SOCK_RAW results for socket type
// 0, localhost lines of the other family, a name on several lines, which
// the peer merges or not depending on where it runs) the cases are in
// getaddrinfo_rules.c instead; no case here needs a name server.
// vela-test: diff
// vela-test: prefix=lookup_prefix
// vela-test: cflags=-fno-builtin
#include <arpa/inet.h>
#include <netdb.h>
#include <stdio.h>
#include <string.h>
#include <sys/socket.h>

static void show(const char *host, const char *serv, int family, int socktype, int protocol, int flags)
{
    struct addrinfo hints = {.ai_family = family, .ai_socktype = socktype, .ai_protocol = protocol,
                             .ai_flags = flags},
                    *res;
    printf("%s %s f%d t%d p%d 0x%x:", host ? host : "(null)", serv ? serv : "(null)", family, socktype, protocol,
           flags);
    int r = getaddrinfo(host, serv, &hints, &res);
    if (r) {
        printf(" error %d\n", r);
        return;
    }
    for (struct addrinfo *a = res; a; a = a->ai_next) {
        char t[INET6_ADDRSTRLEN];
        unsigned port;
        if (a->ai_family == AF_INET) {
            struct sockaddr_in *s = (struct sockaddr_in *)a->ai_addr;
            inet_ntop(AF_INET, &s->sin_addr, t, sizeof t);
            port = ntohs(s->sin_port);
        } else {
            struct sockaddr_in6 *s = (struct sockaddr_in6 *)a->ai_addr;
            inet_ntop(AF_INET6, &s->sin6_addr, t, sizeof t);
            port = ntohs(s->sin6_port);
            if (s->sin6_scope_id)
                printf(" scope %u", (unsigned)s->sin6_scope_id);
        }
        printf(" [%d %d %d len %u %s %u", a->ai_family, a->ai_socktype, a->ai_protocol, (unsigned)a->ai_addrlen, t,
               port);
        if ((flags & AI_CANONNAME) && a == res)
            printf(" canon %s", a->ai_canonname ? a->ai_canonname : "(null)");
        printf("]");
    }
    printf("\n");
    freeaddrinfo(res);
}

int main(void)
{
    static const char *const hosts[] = {
        "127.0.0.1", "192.0.2.1", "0x7f.1", "127.1", "10", "one", "one.example", "two", "first-alias",
        "second-alias", "spaced", "early.example", "alias7", "trailing.example",
    };
    static const char *const hosts6[] = {"::1", "2001:db8::1", "six", "six.example", "fe80::1%1", "2001:db8::1%5"};
    static const int families[] = {AF_UNSPEC, AF_INET, AF_INET6};
    for (size_t i = 0; i < sizeof hosts / sizeof *hosts; i++)
        for (size_t f = 0; f < 2; f++) {
            show(hosts[i], "80", families[f], SOCK_STREAM, 0, AI_CANONNAME);
            show(hosts[i], NULL, families[f], SOCK_DGRAM, 0, 0);
        }
    for (size_t i = 0; i < sizeof hosts6 / sizeof *hosts6; i++)
        for (size_t f = 0; f < 3; f += 2) {
            show(hosts6[i], "80", families[f], SOCK_STREAM, 0, AI_CANONNAME);
            show(hosts6[i], NULL, families[f], SOCK_DGRAM, 0, 0);
        }
    show("dual", "80", AF_INET, SOCK_STREAM, 0, AI_CANONNAME);
    show("dual", "80", AF_INET6, SOCK_STREAM, 0, AI_CANONNAME);
    show("::ffff:192.0.2.1", "80", AF_INET6, SOCK_STREAM, 0, 0);

    // Services: numeric, by name, by protocol and socket type.
    static const char *const servs[] = {"0", "80", "65535", "http", "www", "echo", "domain", "syslog", "spooler",
                                        "tcpmux", "nosuch", "7x"};
    for (size_t i = 0; i < sizeof servs / sizeof *servs; i++) {
        show("192.0.2.1", servs[i], AF_INET, SOCK_STREAM, 0, 0);
        show("192.0.2.1", servs[i], AF_INET, SOCK_DGRAM, 0, 0);
        show("192.0.2.1", servs[i], AF_INET, SOCK_STREAM, IPPROTO_TCP, AI_NUMERICSERV);
    }
    show("192.0.2.1", "80", AF_INET, 0, IPPROTO_UDP, 0);
    show("192.0.2.1", "80", AF_INET, 0, IPPROTO_TCP, 0);

    // The flags.
    static const int flag_sets[] = {0, AI_PASSIVE, AI_NUMERICHOST, AI_V4MAPPED, AI_V4MAPPED | AI_ALL,
                                    AI_PASSIVE | AI_NUMERICHOST, AI_CANONNAME | AI_NUMERICHOST};
    for (size_t i = 0; i < sizeof flag_sets / sizeof *flag_sets; i++) {
        for (size_t f = 0; f < 3; f++) {
            if (f && !(flag_sets[i] & AI_V4MAPPED))
                show("dual", "22", families[f], SOCK_STREAM, 0, flag_sets[i]);
            // The null host for one family: for both, the order follows the
            // routing probe, which a machine's loopback state decides.
            if (f && !(flag_sets[i] & AI_CANONNAME) && !(flag_sets[i] & AI_ALL && f == 2))
                show(NULL, "22", families[f], SOCK_STREAM, 0, flag_sets[i]);
        }
        show("192.0.2.1", "22", AF_INET, SOCK_STREAM, 0, flag_sets[i]);
        show("one", "22", AF_INET, SOCK_STREAM, 0, flag_sets[i]);
        show("six", "22", AF_INET6, SOCK_STREAM, 0, flag_sets[i]);
        show("2001:db8::7", "22", AF_INET6, SOCK_STREAM, 0, flag_sets[i]);
    }
    show("one", "22", AF_INET6, SOCK_STREAM, 0, AI_V4MAPPED);
    show("192.0.2.1", "22", AF_INET6, SOCK_STREAM, 0, AI_V4MAPPED);
    show(NULL, NULL, AF_UNSPEC, 0, 0, 0);
    show("192.0.2.1", "80", 99, 0, 0, 0);
    show("192.0.2.1", "80", AF_UNSPEC, 0, 0, 0x1000);
    return 0;
}
