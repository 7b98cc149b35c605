/* For the tests that need the loopback interface: a test machine boots
 * with lo down, and as root a test may bring it up (the kernel then gives
 * it 127.0.0.1 and ::1).  Returns 0 when 127.0.0.1 can be bound, or an
 * error number.  lo stays up afterwards, as on any running system: tests
 * run side by side in one machine, and taking it down again would cut
 * off another test in the middle. */
#ifndef VELA_TEST_LOOPBACK_H
#define VELA_TEST_LOOPBACK_H

#include <errno.h>
#include <net/if.h>
#include <netinet/in.h>
#include <string.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

static int loopback_bindable(void)
{
    struct sockaddr_in a = {.sin_family = AF_INET, .sin_addr.s_addr = htonl(INADDR_LOOPBACK)};
    int s = socket(AF_INET, SOCK_DGRAM, 0);
    if (s < 0)
        return errno;
    int e = bind(s, (struct sockaddr *)&a, sizeof a) ? errno : 0;
    if (e == EADDRNOTAVAIL) {
        struct ifreq r;
        memset(&r, 0, sizeof r);
        strcpy(r.ifr_name, "lo");
        if (!ioctl(s, SIOCGIFFLAGS, &r) && !(r.ifr_flags & IFF_UP)) {
            r.ifr_flags |= IFF_UP;
            if (!ioctl(s, SIOCSIFFLAGS, &r))
                e = bind(s, (struct sockaddr *)&a, sizeof a) ? errno : 0;
        }
    }
    close(s);
    return e;
}

#endif
