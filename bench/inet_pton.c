/* inet_pton over a mix of IPv4 and IPv6 text (compressed, full, with an
 * embedded IPv4 part), 20,000 rounds. */
#include <arpa/inet.h>

int main(void)
{
    static const char *volatile texts[] = {"192.0.2.1", "255.255.255.255", "2001:db8::1", "::1",
                                           "fe80::1:2:3:4", "2001:db8:85a3:0:0:8a2e:370:7334", "::ffff:192.0.2.1",
                                           "1:2:3:4:5:6:7:8"};
    unsigned char a[16];
    unsigned ok = 0;
    for (int r = 0; r < 20000; r++)
        for (int i = 0; i < 8; i++)
            ok += inet_pton(i < 2 ? AF_INET : AF_INET6, texts[i], a);
    return ok == 20000u * 8 ? 0 : 1;
}
