// The address-text rules where they are this library's own: inet_ntop
// writes only the IPv4-mapped prefix with the dotted form (an address of
// 96 zero bits and four bytes is plain IPv6 text), and of two equally long
// zero runs compresses the first; inet_aton takes the whole text as the
// address, so nothing may follow it, not even after white space.
// vela-test: cflags=-fno-builtin
#include <arpa/inet.h>
#include <stdio.h>
#include <string.h>
#include "../lib/check.h"

int main(void)
{
    static const struct {
        unsigned char a[16];
        const char *text;
    } cases[] = {
        {{[12] = 1, 2, 3, 4}, "::102:304"},
        {{[10] = 0xff, 0xff, 1, 2, 3, 4}, "::ffff:1.2.3.4"},
        {{0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0}, "1::1:0:0:1:0"},
        {{0, 1, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 1}, "1::1:1:0:0:1"},
        {{0, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4, 0, 0}, "1:0:2:0:3:0:4:0"},
    };
    for (size_t i = 0; i < sizeof cases / sizeof *cases; i++) {
        char out[INET6_ADDRSTRLEN];
        const char *r = inet_ntop(AF_INET6, cases[i].a, out, sizeof out);
        CASE_AT(i);
        CHECK_STR(r, cases[i].text);
        unsigned char back[16];
        CHECK(inet_pton(AF_INET6, out, back) == 1 && !memcmp(back, cases[i].a, 16));
    }
    static const char *const trailing[] = {"1.2.3.4 junk", "1.2.3.4\tx", "1 ", "127.1\n"};
    for (size_t i = 0; i < sizeof trailing / sizeof *trailing; i++) {
        struct in_addr a;
        CASE_AT(i);
        CHECK_INT(inet_aton(trailing[i], &a), 0);
        CHECK_UINT(inet_addr(trailing[i]), INADDR_NONE);
    }
    return check_done();
}
