/* swscanf against the peer: the generated lines and formats of
 * sscanf_diff.c, widened, into the same destinations (narrow %s, %c and %[
 * included), folded into the same digests.  Lines cut off before a
 * conversion show the end of input as an input failure (-1).
 * vela-test: diff
 * vela-test: cflags=-Wl,--no-warn-mismatch
 */
#include <stdarg.h>
#include <wchar.h>

static int wide_scan(const char *line, const char *fmt, ...);
#define SCAN_LINE wide_scan
/* The peer stores a second NUL after a narrow string converted from wide
 * text; destinations preset to zero keep that out of the comparison. */
#define SCAN_PATTERN 0
#include "sscanf_diff.c"

/* Both texts are ASCII, so widening is a plain copy. */
static int wide_scan(const char *narrow_line, const char *narrow_fmt, ...)
{
    static wchar_t wline[sizeof line], wfmt[sizeof fmt];
    size_t i = 0;
    do wline[i] = (unsigned char)narrow_line[i]; while (narrow_line[i++]);
    i = 0;
    do wfmt[i] = (unsigned char)narrow_fmt[i]; while (narrow_fmt[i++]);
    va_list ap;
    va_start(ap, narrow_fmt);
    int r = vswscanf(wline, wfmt, ap);
    va_end(ap);
    return r;
}
