/* The locale search path: an empty component (here the one before the
 * first colon) names no directory and is skipped; it must not make the
 * library probe "/" + name at the root.  The prefix holds a catalogue at
 * its root, zz_ROOT, and one in locdir/, zz_DIR. */
// vela-test: prefix=locale_path
// vela-test: env=VELA_LOCPATH=:/locdir
#include "check.h"
#include <errno.h>
#include <locale.h>
#include <string.h>

int main(void)
{
    /* The component after the empty one is still searched. */
    CHECK_STR(setlocale(LC_MESSAGES, "zz_DIR"), "zz_DIR");
    CHECK_STR(strerror(ENOMEM), "read from locdir");
    /* A name found only at the root: no file, so nothing is translated. */
    CHECK_STR(setlocale(LC_MESSAGES, "zz_ROOT"), "zz_ROOT");
    CHECK_STR(strerror(ENOMEM), "Out of memory");
    return check_done();
}
