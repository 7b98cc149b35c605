/* inet_ntop of IPv4 and IPv6 addresses (zero runs at the start, middle
 * and end, none, IPv4-mapped), 20,000 rounds. */
#include <arpa/inet.h>
#include <string.h>

int main(void)
{
    static const unsigned char addrs[6][16] = {
        {192, 0, 2, 1},
        {0x20, 0x01, 0x0d, 0xb8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1},
        {[15] = 1},
        {0x20, 0x01, 0x0d, 0xb8, 0x85, 0xa3, 0, 0, 0, 0, 0x8a, 0x2e, 0x03, 0x70, 0x73, 0x34},
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff, 192, 0, 2, 1},
        {0xfe, 0x80, 0, 0, 0, 0, 0, 0, 0, 1, 0, 2, 0, 3, 0, 4},
    };
    char out[64];
    size_t total = 0;
    for (int r = 0; r < 20000; r++)
        for (int i = 0; i < 6; i++)
            total += strlen(inet_ntop(i ? AF_INET6 : AF_INET, addrs[i], out, sizeof out));
    return total ? 0 : 1;
}
