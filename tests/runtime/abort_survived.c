/* abort's last resort runs when the process survives everything before it:
 * under a debugger that swallows SIGABRT (both the raise and abort's own
 * tkill) and steps over the invalid access at its SIGSEGV, abort must go on
 * to SIGKILL, rather than fall into whatever code follows (a compiler that
 * sees the null store deletes the rest of abort).  Driven by
 * abort_survived.py.
 *
 * vela-test: driver=abort_survived.py
 */
#include <stdlib.h>

int main(void)
{
    abort();
}
