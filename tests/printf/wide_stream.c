/* The wide family on a stream: fwprintf writes wide characters through
 * the stream's multibyte conversion and makes the stream wide-oriented.
 *
 * The wide functions and the multibyte converters come with the text
 * layer and its <wchar.h>; without that header the test skips.
 */
// vela-test: cflags=-fno-builtin -Wno-format
#include "check.h"
#include <errno.h>
#include <stddef.h>
#include <stdio.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <wchar.h>

static char got[512];

static int make_pipe(int p[2]) { return (int)syscall(SYS_pipe2, p, 0); }

static ssize_t drain(int fd)
{
    ssize_t n = read(fd, got, sizeof got - 1);
    got[n > 0 ? n : 0] = 0;
    return n;
}

int main(void)
{
    int p[2];
    CHECK(make_pipe(p) == 0);
    FILE *f = fdopen(p[1], "w");
    CHECK_INT(fwprintf(f, L"%ls|%d|%-4s|%.1e|%c%%", L"wide", -12, "ab", 2.5, 'z'), 24);
    CHECK(fwide(f, 0) > 0);
    CHECK_INT(fflush(f), 0);
    CHECK_INT(drain(p[0]), 24);
    CHECK_STR(got, "wide|-12|ab  |2.5e+00|z%");
    errno = 0;
    CHECK_INT(fwprintf(f, L"%1$d %3$d", 1, 2, 3), -1);
    CHECK_INT(errno, EINVAL);
    fclose(f);
    close(p[0]);

    /* Byte mode (the C locale): bytes 0x80-0xFF are the wide characters
     * 0xDF80-0xDFFF, in both directions. */
    char b[16];
    wchar_t ws[8];
    CHECK_INT(snprintf(b, sizeof b, "%ls|%lc", L"a\xdfe9", (unsigned)0xdfff), 4);
    CHECK_STR(b, "a\xe9|\xff");
    CHECK_INT(swprintf(ws, 8, L"%s%c", "\xe9", 0xff), 2);
    CHECK(ws[0] == 0xdfe9 && ws[1] == 0xdfff && ws[2] == 0);
    /* A wide character with no byte in this mode. */
    errno = 0;
    CHECK_INT(snprintf(b, sizeof b, "%lc", (unsigned)0x20ac), -1);
    CHECK_INT(errno, EILSEQ);
    return check_done();
}
