/* Without /etc/shells, getusershell lists /bin/sh and /bin/csh.  The
 * prefix has an etc/ without the file; qemu-user lays a prefix over the
 * machine's files, so there the machine's own /etc/shells shows through
 * and the test skips; a real kernel mounts the prefix's etc/ over /etc.
 * vela-test: prefix=usershell_none */
#include "../lib/check.h"
#include <stddef.h>
#include <unistd.h>

int main(void)
{
    if (access("/etc/shells", F_OK) == 0)
        SKIP("this machine's /etc/shells shows through the prefix");
    for (int round = 0; round < 2; round++) {
        CASE_AT(round);
        CHECK_STR(getusershell(), "/bin/sh");
        CHECK_STR(getusershell(), "/bin/csh");
        CHECK(getusershell() == NULL);
        setusershell();
    }
    endusershell();
    return check_done();
}
