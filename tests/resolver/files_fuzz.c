// Fuzzing of the hosts and services readers: generated files of lines made
// of addresses, names, comments, white space, noise and over-long lines
// are written over this test's own /etc/hosts and /etc/services (in the
// private prefix folder files_fuzz.py gives it), then looked up by name
// and by address.  Every result must be
// well-formed: at most 48 addresses of the family asked for, names within
// their buffers, ports that the file could hold.
// vela-test: driver=files_fuzz.py
// vela-test: cflags=-fno-builtin
// vela-test: timeout=600
#include <arpa/inet.h>
#include <netdb.h>
#include <stdio.h>
#include <string.h>
#include <sys/socket.h>
#include "../lib/check.h"

static unsigned seed = 12345;
static unsigned next_random(void)
{
    seed = seed * 1103515245u + 12345u;
    return seed >> 8;
}

static const char *const host_words[] = {
    "192.0.2.1", "2001:db8::1", "::1", "fe80::1%1", "fe80::1%lo", "127.1", "0x7f.1", "1.2.3.4.5", "300.1.1.1",
    "name", "name.example", "other", "#", "\t", " ", "  ", "\n", "x#y", "name#", "%", "::", "::ffff:1.2.3.4",
    "\xc3\xa9t\xc3\xa9", "\xff\xfe", "-", ".", "a..b",
};
static const char *const serv_words[] = {"name", "80/tcp", "53/udp", "70000/tcp", "/tcp", "x/udp", "1/tcp",
                                         "65535/udp", " ", "\t", "#", "\n", "other", "12", "tcp", "99999999999/tcp"};

static void write_file(const char *path, const char *const *words, size_t nwords)
{
    FILE *f = fopen(path, "w");
    CHECK(f != NULL);
    if (!f)
        return;
    int pieces = (int)(next_random() % 400);
    while (pieces--) {
        fputs(words[next_random() % nwords], f);
        unsigned r = next_random() % 16;
        if (r == 0)
            fputc((int)(1 + next_random() % 255), f);
        else if (r == 1)
            for (int i = (int)(next_random() % 900); i > 0; i--)
                fputc("name x"[next_random() % 6], f);
        else if (r < 8)
            fputc(' ', f);
    }
    fclose(f);
}

static void check_result(struct addrinfo *res, int family)
{
    int n = 0;
    for (struct addrinfo *a = res; a; a = a->ai_next, n++) {
        CHECK(family == AF_UNSPEC || a->ai_family == family);
        CHECK(a->ai_family == AF_INET ? a->ai_addrlen == sizeof(struct sockaddr_in)
                                      : a->ai_addrlen == sizeof(struct sockaddr_in6));
        if (a->ai_canonname)
            CHECK(strlen(a->ai_canonname) < 256);
    }
    CHECK(n <= 48);
}

int main(void)
{
    // The files written are the prefix's: never go on with another
    // /etc/hosts in sight.
    char first[64] = "";
    FILE *own = fopen("/etc/hosts", "r");
    if (own) {
        if (!fgets(first, sizeof first, own))
            first[0] = 0;
        fclose(own);
    }
    if (strcmp(first, "# vela files_fuzz fixture\n")) {
        CHECK_STR(first, "# vela files_fuzz fixture\n");
        return check_done();
    }
    static const int families[] = {AF_UNSPEC, AF_INET, AF_INET6};
    for (int round = 0; round < 1500; round++) {
        write_file("/etc/hosts", host_words, sizeof host_words / sizeof *host_words);
        write_file("/etc/services", serv_words, sizeof serv_words / sizeof *serv_words);
        for (int k = 0; k < 3; k++) {
            struct addrinfo hints = {.ai_family = families[k], .ai_socktype = SOCK_STREAM,
                                     .ai_flags = AI_CANONNAME | (k == 2 ? AI_V4MAPPED : 0)},
                            *res;
            static const char *const names[] = {"name", "name.example", "other", "x"};
            if (!getaddrinfo(names[next_random() % 4], k == 0 ? "name" : "80", &hints, &res)) {
                check_result(res, families[k] == AF_UNSPEC ? AF_UNSPEC : families[k]);
                freeaddrinfo(res);
            }
        }
        char host[NI_MAXHOST], serv[NI_MAXSERV];
        struct sockaddr_in sin = {.sin_family = AF_INET, .sin_port = htons(80)};
        inet_pton(AF_INET, "192.0.2.1", &sin.sin_addr);
        if (!getnameinfo((struct sockaddr *)&sin, sizeof sin, host, sizeof host, serv, sizeof serv, 0)) {
            CHECK(strlen(host) < 256);
            CHECK(strlen(serv) < 32);
        }
        struct servent *s = getservbyname("name", NULL);
        if (s)
            CHECK(!strcmp(s->s_proto, "tcp") || !strcmp(s->s_proto, "udp"));
        s = getservbyport(htons(53), "udp");
        if (s)
            CHECK(strlen(s->s_name) <= 31);
        struct hostent *h = gethostbyname2("name", AF_INET6);
        if (h)
            CHECK(h->h_length == 16 && h->h_addrtype == AF_INET6);
    }
    return check_done();
}
