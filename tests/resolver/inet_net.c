// The network-number text forms against the peer: inet_net_pton with and
// without a width (decimal and hexadecimal), inet_net_ntop of every width
// class, inet_neta.
// vela-test: diff
// vela-test: cflags=-fno-builtin
// vela-test: ldflags=-lresolv
#include <arpa/inet.h>
#include <errno.h>
#include <stdio.h>
#include <string.h>

// Parses each text, then formats widths and bare network numbers, one output line per call, so a
// difference from the peer points at a single input. The parser and the width formatter are each
// also tried with a buffer too small for the result.
int main(void)
{
    static const char *const texts[] = {"10", "10.1", "10.1.2", "10.1.2.3", "10/8", "10.1/16", "10.1.2.3/32",
                                        "192.168", "192.168.1/24", "172.16/12", "224/4", "0/0", "128.1",
                                        "0x0a", "0x0a01", "0xc0a801", "256", "10.1.2.3.4", "10/33", "10/",
                                        "", "x", "1.2.3.4/24", "10.0.0.0/8"};
    for (size_t i = 0; i < sizeof texts / sizeof *texts; i++) {
        unsigned char a[4];
        // Bytes the call leaves alone print as ee, so all four can be shown whatever the width.
        memset(a, 0xee, sizeof a);
        errno = 0;
        int bits = inet_net_pton(AF_INET, texts[i], a, sizeof a);
        if (bits < 0)
            printf("pton \"%s\" = -1 errno %d\n", texts[i], errno);
        else
            printf("pton \"%s\" = %d [%02x%02x%02x%02x]\n", texts[i], bits, a[0], a[1], a[2], a[3]);
    }
    // A /16 needs two bytes, one more than this holds.
    unsigned char small[1];
    errno = 0;
    printf("pton small = %d errno %d\n", inet_net_pton(AF_INET, "10.1/16", small, 1), errno);
    static const unsigned char a[4] = {10, 20, 30, 40};
    char out[32];
    // Widths 0, 3 and so on up to 30; only 0 and 24 end on a byte boundary.
    for (int bits = 0; bits <= 32; bits += 3) {
        printf("ntop /%d = %s\n", bits, inet_net_ntop(AF_INET, a, bits, out, sizeof out));
    }
    errno = 0;
    printf("ntop small = %d errno %d\n", inet_net_ntop(AF_INET, a, 32, out, 8) == NULL, errno);
    static const in_addr_t nets[] = {0, 10, 0x0a0b, 0x0a0b0c, 0x0a0b0c0d, 0x0a000000, 0x000a0000, 0x0a000b};
    for (size_t i = 0; i < sizeof nets / sizeof *nets; i++)
        printf("neta %x = %s\n", (unsigned)nets[i], inet_neta(nets[i], out, sizeof out));
    return 0;
}
