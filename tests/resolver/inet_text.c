// Address text against the peer: inet_pton and inet_ntop over tables of
// IPv4 and IPv6 forms (every zero-run position, embedded IPv4, leading
// zeros, overlong and malformed input, short output buffers), inet_aton's
// legacy forms with inet_addr and inet_network, and the class helpers.
// (Only IPv4-mapped addresses are written with a dotted quad; the peer
// also writes the deprecated IPv4-compatible form ::a.b.c.d that way, so
// that case is checked in inet_ntop_rules.c instead, as is inet_aton's
// refusal of text after the address, which the peer ignores after white
// space.)
// vela-test: diff
// vela-test: cflags=-fno-builtin
#include <arpa/inet.h>
#include <errno.h>
#include <stdio.h>
#include <string.h>

static const char *const v4_text[] = {
    "0.0.0.0", "1.2.3.4", "255.255.255.255", "256.1.1.1", "1.2.3", "1.2.3.4.5", "01.2.3.4", "1.2.3.04",
    "0x7f.0.0.1", "127.1", "1.2.3.4 ", " 1.2.3.4", "1..3.4", "1.2.3.", ".1.2.3", "1234.1.1.1", "", "a.b.c.d",
    "1.2.3.4x", "0.0.0.00",
};

static const char *const v6_text[] = {
    "::", "::1", "1::", "1:2:3:4:5:6:7:8", "1:2:3:4:5:6:7::", "::2:3:4:5:6:7:8", "1::8", "1:0:0:0:0:0:0:8",
    "2001:db8::1:0:0:1", "2001:DB8:0:0:1:0:0:1", "0:0:0:0:0:0:0:0", "fe80::1", "ff02::1:ff00:1",
    "::ffff:1.2.3.4", "::ffff:0:0", "1:2:3:4:5:6:1.2.3.4", "1:2:3:4:5:6:7:1.2.3.4", "::ffff:01.2.3.4",
    "::ffff:1.2.3", "1:2:3:4:5:6:7:8:9", "1:2:3:4:5:6:7", "1::2::3", ":::", ":1::", "1::2:", "1:", ":1", "00001::",
    "0001::", "12345::", "g::", "1:2:3:4::5:6:7:8", "::1:2:3:4:5:6:7", "1:2:3:4:5:6:7::8", "::ffff:1.2.3.4.5",
    "1.2.3.4", "::1%1", "fe80::1%lo", "0:0:1:0:0:0:1:0", "0:1:0:1:0:1:0:1", "1:0:0:2:0:0:0:3", "1:0:0:2:0:0:3:4",
    "ffff:ffff:ffff:ffff:ffff:ffff:ffff:ffff", "ffff:ffff:ffff:ffff:ffff:ffff:255.255.255.255", "",
    "1111:2222:3333:4444:5555:6666:7777:8888:", "::0:0", "0::0",
};

static void show_pton(int af, const char *s)
{
    unsigned char a[16];
    char out[INET6_ADDRSTRLEN];
    memset(a, 0xee, sizeof a);
    int r = inet_pton(af, s, a);
    printf("pton %d \"%s\" = %d", af == AF_INET ? 4 : 6, s, r);
    if (r == 1) {
        printf(" [");
        for (int i = 0; i < (af == AF_INET ? 4 : 16); i++)
            printf("%02x", a[i]);
        printf("] ntop %s", inet_ntop(af, a, out, sizeof out));
    }
    printf("\n");
}

// Addresses given as bytes, for the compression rules.
static const unsigned char v6_bytes[][16] = {
    {0},
    {0, 1},
    {[15] = 1},
    {[14] = 0, [15] = 0, [0] = 0, [1] = 1, [2] = 0, [3] = 2},
    {0x20, 0x01, 0x0d, 0xb8, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1},
    {0x20, 0x01, 0x0d, 0xb8, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1},
    {0x20, 0x01, 0x0d, 0xb8, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff, 192, 0, 2, 1},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff, 0, 0, 0, 0},
    {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff, 192, 0, 2, 1},
    {0xab, 0xcd, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff},
    {0, 0x0a, 0, 0, 0x0b, 0, 0, 0, 0, 0, 0x0c, 0, 0, 0, 0, 0},
};

static const char *const aton_text[] = {
    "127.1", "0x7f.1", "0177.1", "1", "0", "4294967295", "4294967296", "1.16777215", "1.16777216", "1.2.65535",
    "1.2.65536", "1.2.3.255", "1.2.3.256", "0x", "0x1.0x2.0x3.0x4", "08.1.1.1", "1.2.3.4.", "", " 1", "+1.2.3.4", "-1", "0xffffffff", "0x100000000", "1..2", "255.0xffffff", "01.02.03.04",
};

int main(void)
{
    for (size_t i = 0; i < sizeof v4_text / sizeof *v4_text; i++)
        show_pton(AF_INET, v4_text[i]);
    for (size_t i = 0; i < sizeof v6_text / sizeof *v6_text; i++)
        show_pton(AF_INET6, v6_text[i]);

    for (size_t i = 0; i < sizeof v6_bytes / sizeof *v6_bytes; i++) {
        char out[INET6_ADDRSTRLEN];
        printf("ntop6 %s\n", inet_ntop(AF_INET6, v6_bytes[i], out, sizeof out));
    }
    // Output buffers: exactly large enough, and one byte short.
    unsigned char four[4] = {192, 168, 100, 200};
    char small[64];
    for (socklen_t n = 14; n <= 16; n++) {
        errno = 0;
        const char *r = inet_ntop(AF_INET, four, small, n);
        printf("ntop4 size %u: %s errno %d\n", (unsigned)n, r ? r : "(null)", r ? 0 : errno);
    }
    for (socklen_t n = 38; n <= 40; n++) {
        errno = 0;
        const char *r = inet_ntop(AF_INET6, v6_bytes[11], small, n);
        printf("ntop6 size %u: %s errno %d\n", (unsigned)n, r ? r : "(null)", r ? 0 : errno == ENOSPC);
    }
    errno = 0;
    printf("ntop family 99: %d errno %d\n", inet_ntop(99, four, small, sizeof small) == NULL,
           errno == EAFNOSUPPORT);
    errno = 0;
    printf("pton family 99: %d errno %d\n", inet_pton(99, "1.2.3.4", small), errno == EAFNOSUPPORT);

    for (size_t i = 0; i < sizeof aton_text / sizeof *aton_text; i++) {
        struct in_addr a = {0};
        int r = inet_aton(aton_text[i], &a);
        printf("aton \"%s\" = %d %08x addr %08x", aton_text[i], r, (unsigned)ntohl(a.s_addr),
               (unsigned)ntohl(inet_addr(aton_text[i])));
        // inet_network is inet_addr in host order here; the peer packs
        // the parts of the short forms to the right instead.
        const char *d = aton_text[i];
        int dots = 0;
        while (*d)
            dots += *d++ == '.';
        if (dots == 3)
            printf(" network %08x", (unsigned)inet_network(aton_text[i]));
        printf("\n");
    }

    static const unsigned nets[][2] = {{10, 1}, {172 << 8 | 16, 0x102}, {192 << 16 | 168 << 8 | 1, 7}, {300, 5}};
    for (size_t i = 0; i < sizeof nets / sizeof *nets; i++) {
        struct in_addr a = inet_makeaddr(nets[i][0], nets[i][1]);
        printf("makeaddr %u %u = %s net %x host %x\n", nets[i][0], nets[i][1], inet_ntoa(a),
               (unsigned)inet_netof(a), (unsigned)inet_lnaof(a));
    }
    static const char *const classes[] = {"10.1.2.3", "127.0.0.1", "128.1.2.3", "191.255.0.1", "192.0.2.1",
                                          "224.0.0.1", "255.255.255.255"};
    for (size_t i = 0; i < sizeof classes / sizeof *classes; i++) {
        struct in_addr a;
        inet_aton(classes[i], &a);
        printf("class %s net %x host %x\n", classes[i], (unsigned)inet_netof(a), (unsigned)inet_lnaof(a));
    }
    printf("byte order %x %x %x %x\n", (unsigned)(htonl)(0x01020304), (unsigned)(htons)(0x0102),
           (unsigned)(ntohl)(0x01020304), (unsigned)(ntohs)(0x0102));
    return 0;
}
