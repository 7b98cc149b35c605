/* psignal and psiginfo write one line to standard error ("msg: text", or
 * the text alone for a null message), leave errno alone when the output
 * goes well, and do not decide standard error's orientation. */
// vela-test: expect-stderr=psignal.err
#include <errno.h>
#include <signal.h>
#include <stdio.h>
#include <string.h>
#include <wchar.h>

int main(void)
{
    errno = ERANGE;
    psignal(SIGINT, "caught");
    psignal(40, NULL);
    psignal(99, "odd");
    siginfo_t si;
    memset(&si, 0, sizeof si);
    si.si_signo = SIGSEGV;
    psiginfo(&si, "fault");
    int e = errno;
    int orientation = fwide(stderr, 0);
    fflush(stderr);
    if (e != ERANGE || orientation != 0) {
        fprintf(stderr, "errno %d orientation %d\n", e, orientation);
        return 1;
    }
    return 0;
}
