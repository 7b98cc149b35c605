/* gethostid on this machine, against the peer: without an /etc/hostid it
 * is the host name's IPv4 address with its halves swapped (or 0 when the
 * name has none), with one, that file's value.
 * vela-test: diff
 */
#include <stdio.h>
#include <unistd.h>

int main(void)
{
    printf("%lx\n", gethostid());
    return 0;
}
