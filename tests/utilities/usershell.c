/* getusershell over a fixture /etc/shells: comments and blank lines are
 * skipped, newlines removed (the last line has none), setusershell starts
 * again, endusershell then getusershell opens it afresh.
 * vela-test: prefix=usershell_root */
#include "../lib/check.h"
#include <stddef.h>
#include <unistd.h>

static const char *const shells[] = {"/bin/sh", "/usr/bin/bash", "/usr/local/bin/fish with space", "/bin/last",
                                     NULL};

static void read_all(int upto)
{
    for (int i = 0; i < upto; i++) {
        CASE_AT(i);
        CHECK_STR(getusershell(), shells[i]);
    }
    check_case = -1;
}

int main(void)
{
    read_all(5);
    CHECK(getusershell() == NULL);
    setusershell();
    read_all(2);
    setusershell();
    read_all(5);
    endusershell();
    endusershell();
    read_all(3);
    endusershell();
    return check_done();
}
