/* gethostid reads the four bytes of /etc/hostid in the machine's byte
 * order (here a fixture: 0x12345678).
 * vela-test: prefix=hostid_root
 * vela-test: diff
 */
#include <stdio.h>
#include <unistd.h>

int main(void)
{
    printf("%lx\n", gethostid());
    return 0;
}
