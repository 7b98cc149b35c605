// Lookups through a real DNS server (see dns_real.py for its zone and the
// fixture files): A and AAAA together, CNAME chains to the canonical name,
// the search list and ndots, a name too large for UDP that must come by
// TCP, NXDOMAIN and NODATA through every interface, reverse lookups, and
// res_query answers walked with ns_initparse and ns_parserr.
// vela-test: driver=dns_real.py
// vela-test: timeout=300
#include <arpa/inet.h>
#include <arpa/nameser.h>
#include <errno.h>
#include <netdb.h>
#include <resolv.h>
#include <stdio.h>
#include <string.h>
#include <sys/socket.h>
#include "../lib/check.h"

// The addresses of a result as text, in order, separated by spaces.
static int lookup(const char *name, int family, int flags, char *out, size_t size, char *canon)
{
    struct addrinfo hints = {.ai_family = family, .ai_socktype = SOCK_STREAM, .ai_flags = flags}, *res;
    int r = getaddrinfo(name, "80", &hints, &res);
    *out = 0;
    if (canon)
        *canon = 0;
    if (r)
        return r;
    for (struct addrinfo *a = res; a; a = a->ai_next) {
        char t[INET6_ADDRSTRLEN];
        const void *p = a->ai_family == AF_INET ? (const void *)&((struct sockaddr_in *)a->ai_addr)->sin_addr
                                                : (const void *)&((struct sockaddr_in6 *)a->ai_addr)->sin6_addr;
        inet_ntop(a->ai_family, p, t, sizeof t);
        size_t l = strlen(out);
        snprintf(out + l, size - l, "%s%s", l ? " " : "", t);
    }
    if (canon && res->ai_canonname)
        strcpy(canon, res->ai_canonname);
    freeaddrinfo(res);
    return 0;
}

static void addresses(void)
{
    char out[2048], canon[256];
    static const struct {
        const char *name;
        int family, flags, result;
        const char *addrs, *canon;
    } cases[] = {
        // IPv6 first: precedence 40 against 35 for IPv4 (neither is
        // routable here).  The canonical name comes with every result.
        {"www.test", AF_UNSPEC, AI_CANONNAME, 0, "2001:db8::10 192.0.2.10", "www.test"},
        {"www.test.", AF_INET, AI_CANONNAME, 0, "192.0.2.10", "www.test"},
        {"v6only.test", AF_INET6, 0, 0, "2001:db8::11", "v6only.test"},
        {"v4only.test", AF_INET6, 0, EAI_NODATA, "", ""},
        {"v4only.test", AF_INET6, AI_V4MAPPED, 0, "::ffff:192.0.2.11", "v4only.test"},
        {"www.test", AF_INET6, AI_V4MAPPED, 0, "2001:db8::10", "www.test"},
        {"www.test", AF_INET6, AI_V4MAPPED | AI_ALL, 0, "2001:db8::10 ::ffff:192.0.2.10", "www.test"},
        {"alias.test", AF_INET, AI_CANONNAME, 0, "192.0.2.10", "www.test"},
        {"missing.test", AF_UNSPEC, 0, EAI_NONAME, "", ""},
        {"nodata.test", AF_UNSPEC, 0, EAI_NODATA, "", ""},
        // The search list: host.sub.test, then www.test through the
        // second domain; a name with ndots dots is tried alone.
        {"host", AF_INET, AI_CANONNAME, 0, "192.0.2.20", "host.sub.test"},
        {"www", AF_INET, AI_CANONNAME, 0, "192.0.2.10", "www.test"},
        {"host.sub", AF_INET, 0, EAI_NONAME, "", ""},
        {"host.", AF_INET, 0, EAI_NONAME, "", ""},
        // The hosts file comes first; numeric hosts never ask the server.
        {"fromhosts.test", AF_INET, AI_CANONNAME, 0, "192.0.2.99", "fromhosts.test"},
        {"www.test", AF_INET, AI_NUMERICHOST, EAI_NONAME, "", ""},
    };
    for (size_t i = 0; i < sizeof cases / sizeof *cases; i++) {
        CASE_AT(i);
        CHECK_INT(lookup(cases[i].name, cases[i].family, cases[i].flags, out, sizeof out, canon), cases[i].result);
        CHECK_STR(out, cases[i].addrs);
        CHECK_STR(canon, cases[i].canon);
    }
    CASE_AT(-1);
    // 60 A records: only by TCP, and at most 48 are kept.
    CHECK_INT(lookup("big.test", AF_INET, 0, out, sizeof out, NULL), 0);
    int n = 0;
    for (char *p = out; *p; p++)
        n += *p == ' ';
    CHECK_INT(n + 1, 48);
    CHECK(strstr(out, "198.51.100.") == out);
}

static void host_entries(void)
{
    h_errno = 0;
    struct hostent *h = gethostbyname("alias.test");
    CHECK(h != NULL);
    if (h) {
        CHECK_STR(h->h_name, "www.test");
        CHECK_STR(h->h_aliases[0], "www.test");
        CHECK_STR(h->h_aliases[1], "alias.test");
        CHECK(h->h_aliases[2] == NULL);
        CHECK_INT(h->h_length, 4);
        CHECK_MEM(h->h_addr_list[0], "\xc0\x00\x02\x0a", 4);
        CHECK(h->h_addr_list[1] == NULL);
    }
    CHECK(gethostbyname("missing.test") == NULL);
    CHECK_INT(h_errno, HOST_NOT_FOUND);
    CHECK(gethostbyname("nodata.test") == NULL);
    CHECK_INT(h_errno, NO_DATA);
    h = gethostbyname2("www.test", AF_INET6);
    CHECK(h && h->h_length == 16 && !memcmp(h->h_addr_list[0], "\x20\x01\x0d\xb8", 4));

    unsigned char a4[4] = {192, 0, 2, 10};
    h = gethostbyaddr(a4, 4, AF_INET);
    CHECK(h && !strcmp(h->h_name, "www.test"));
    unsigned char unknown[4] = {192, 0, 2, 55};
    h = gethostbyaddr(unknown, 4, AF_INET);
    CHECK(h && !strcmp(h->h_name, "192.0.2.55"));
    // A caller's buffer too small for the entry.
    struct hostent he, *res;
    char small[16];
    int err;
    CHECK_INT(gethostbyname_r("www.test", &he, small, sizeof small, &res, &err), ERANGE);
    CHECK(res == NULL);
}

static void reverse(void)
{
    char host[NI_MAXHOST];
    struct sockaddr_in sin = {.sin_family = AF_INET};
    inet_pton(AF_INET, "192.0.2.10", &sin.sin_addr);
    CHECK_INT(getnameinfo((struct sockaddr *)&sin, sizeof sin, host, sizeof host, NULL, 0, 0), 0);
    CHECK_STR(host, "www.test");
    struct sockaddr_in6 sin6 = {.sin6_family = AF_INET6};
    inet_pton(AF_INET6, "2001:db8::10", &sin6.sin6_addr);
    CHECK_INT(getnameinfo((struct sockaddr *)&sin6, sizeof sin6, host, sizeof host, NULL, 0, 0), 0);
    CHECK_STR(host, "www.test");
    inet_pton(AF_INET, "192.0.2.1", &sin.sin_addr);
    CHECK_INT(getnameinfo((struct sockaddr *)&sin, sizeof sin, host, sizeof host, NULL, 0, 0), 0);
    CHECK_STR(host, "192.0.2.1");
    CHECK_INT(getnameinfo((struct sockaddr *)&sin, sizeof sin, host, sizeof host, NULL, 0, NI_NAMEREQD), EAI_NONAME);
    // The hosts file answers before the server.
    inet_pton(AF_INET, "192.0.2.99", &sin.sin_addr);
    CHECK_INT(getnameinfo((struct sockaddr *)&sin, sizeof sin, host, sizeof host, NULL, 0, NI_NAMEREQD), 0);
    CHECK_STR(host, "fromhosts.test");
    // Too small for the name.
    inet_pton(AF_INET, "192.0.2.10", &sin.sin_addr);
    CHECK_INT(getnameinfo((struct sockaddr *)&sin, sizeof sin, host, 8, NULL, 0, 0), EAI_OVERFLOW);
}

static void raw_queries(void)
{
    unsigned char ans[8192];
    int n = res_query("www.test", ns_c_in, ns_t_aaaa, ans, sizeof ans);
    CHECK(n > 12);
    ns_msg m;
    CHECK_INT(ns_initparse(ans, n, &m), 0);
    CHECK_INT(ns_msg_count(m, ns_s_qd), 1);
    CHECK_INT(ns_msg_count(m, ns_s_an), 1);
    CHECK_INT(ns_msg_getflag(m, ns_f_rcode), 0);
    CHECK_INT(ns_msg_getflag(m, ns_f_qr), 1);
    ns_rr rr;
    CHECK_INT(ns_parserr(&m, ns_s_qd, 0, &rr), 0);
    CHECK_STR(rr.name, "www.test");
    CHECK_INT(rr.type, ns_t_aaaa);
    CHECK_INT(ns_parserr(&m, ns_s_an, 0, &rr), 0);
    CHECK_STR(rr.name, "www.test");
    CHECK_INT(rr.type, ns_t_aaaa);
    CHECK_INT(rr.rr_class, ns_c_in);
    CHECK_INT(rr.rdlength, 16);
    CHECK_MEM(rr.rdata, "\x20\x01\x0d\xb8", 4);
    CHECK_INT(ns_parserr(&m, ns_s_an, 1, &rr), -1);

    // The TCP answer: longer than any UDP answer, every record whole.
    n = res_query("big.test", ns_c_in, ns_t_a, ans, sizeof ans);
    CHECK(n > 512);
    CHECK_INT(ns_initparse(ans, n, &m), 0);
    CHECK_INT(ns_msg_count(m, ns_s_an), 60);
    int fours = 0;
    for (int i = 0; i < 60; i++)
        fours += ns_parserr(&m, ns_s_an, i, &rr) == 0 && rr.rdlength == 4 && !strcmp(rr.name, "big.test");
    CHECK_INT(fours, 60);
    // res_send with a buffer smaller than the answer copies what fits.
    unsigned char q[512], part[100];
    int ql = res_mkquery(ns_o_query, "big.test", ns_c_in, ns_t_a, NULL, 0, NULL, q, sizeof q);
    CHECK(ql > 0);
    memset(part, 0xee, sizeof part);
    n = res_send(q, ql, part, 64);
    CHECK(n > 512);
    CHECK_INT(part[64], 0xee);

    h_errno = 0;
    CHECK_INT(res_query("missing.test", ns_c_in, ns_t_a, ans, sizeof ans), -1);
    CHECK_INT(h_errno, HOST_NOT_FOUND);
    CHECK_INT(res_search("nodata.test", ns_c_in, ns_t_a, ans, sizeof ans), -1);
    CHECK_INT(h_errno, NO_DATA);
    CHECK(res_querydomain("www", "test", ns_c_in, ns_t_a, ans, sizeof ans) > 12);
}

int main(void)
{
    addresses();
    host_entries();
    reverse();
    raw_queries();
    return check_done();
}
