/* Formatted output through streams and descriptors: what reaches the
 * file, the return values, the error flag (cleared for the call, restored
 * afterwards, -1 when the call itself fails), the buffer lent to an
 * unbuffered stream, line buffering and dprintf.  wide_stream.c covers
 * the wide family.
 */
// vela-test: cflags=-fno-builtin -Wno-format
#include "check.h"
#include <errno.h>
#include <stdarg.h>
#include <stddef.h>
#include <stdio.h>
#include <stdio_ext.h>
#include <sys/syscall.h>
#include <unistd.h>

static char got[8192];

/* pipe(2) by its system call: the wrapper belongs to another part of the
 * library. */
static int make_pipe(int p[2]) { return (int)syscall(SYS_pipe2, p, 0); }

/* Reads what is in the pipe now. */
static ssize_t drain(int fd)
{
    ssize_t n = read(fd, got, sizeof got - 1);
    got[n > 0 ? n : 0] = 0;
    return n;
}

static int via_v(FILE *f, const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    int r = vfprintf(f, fmt, ap);
    va_end(ap);
    return r;
}

static void buffered_stream(void)
{
    int p[2];
    CHECK(make_pipe(p) == 0);
    FILE *f = fdopen(p[1], "w");
    int n = -1;
    CHECK_INT(fprintf(f, "%s=%d%n|%.2f|", "x", 42, &n, 2.5), 10);
    CHECK_INT(n, 4);
    CHECK_INT(via_v(f, "[%5s]", "ab"), 7);
    CHECK_INT(__fpending(f), 17);
    CHECK_INT(fflush(f), 0);
    CHECK_INT(drain(p[0]), 17);
    CHECK_STR(got, "x=42|2.50|[   ab]");

    /* An invalid format writes nothing and leaves the stream as it was. */
    errno = 0;
    CHECK_INT(fprintf(f, "abc%y"), -1);
    CHECK_INT(errno, EINVAL);
    CHECK_INT(__fpending(f), 0);
    CHECK(!ferror(f));

    /* Output longer than the buffer goes through in pieces. */
    CHECK_INT(fprintf(f, "%3000d|%-3000s|", 7, "left"), 6002);
    CHECK_INT(fflush(f), 0);
    ssize_t total = 0, r;
    while (total < 6002 && (r = drain(p[0])) > 0)
        total += r;
    CHECK_INT(total, 6002);
    fclose(f);
    close(p[0]);
}

static void line_buffered(void)
{
    int p[2];
    CHECK(make_pipe(p) == 0);
    FILE *f = fdopen(p[1], "w");
    setvbuf(f, NULL, _IOLBF, 0);
    CHECK_INT(fprintf(f, "ab\n%s", "cd"), 5);
    CHECK_INT(drain(p[0]), 3);
    CHECK_STR(got, "ab\n");
    CHECK_INT(__fpending(f), 2);
    fclose(f);
    close(p[0]);
}

static void unbuffered(void)
{
    int p[2];
    CHECK(make_pipe(p) == 0);
    FILE *f = fdopen(p[1], "w");
    setvbuf(f, NULL, _IONBF, 0);
    CHECK_INT(fprintf(f, "%s|%d|%.3e|%s", "first", -5, 1234.5,
                      "a piece longer than the eighty bytes lent to the stream for the call,"
                      " so it spills"),
              101);
    /* Everything went out before the call returned; the stream is unbuffered again. */
    CHECK_INT(__fpending(f), 0);
    CHECK_INT(__fbufsize(f), 0);
    CHECK_INT(drain(p[0]), 101);
    CHECK_MEM(got, "first|-5|1.234e+03|a piece", 26);
    fclose(f);
    close(p[0]);
}

static void errors(void)
{
    /* A write error during the call: -1 and the error flag. */
    FILE *f = fopen("/dev/full", "w");
    CHECK(f != NULL);
    setvbuf(f, NULL, _IONBF, 0);
    errno = 0;
    CHECK_INT(fprintf(f, "%d", 1), -1);
    CHECK_INT(errno, ENOSPC);
    CHECK(ferror(f));
    fclose(f);

    /* An error flag set before the call does not fail it and stays set. */
    int p[2];
    CHECK(make_pipe(p) == 0);
    f = fdopen(p[1], "w");
    CHECK_INT(fputc('x', f), 'x');
    __fseterr(f);
    CHECK_INT(fprintf(f, "%d", 12), 2);
    CHECK(ferror(f));
    fclose(f);
    close(p[0]);

    /* A stream not open for writing. */
    f = fopen("/dev/null", "r");
    CHECK(f != NULL);
    CHECK_INT(fprintf(f, "x"), -1);
    CHECK(ferror(f));
    fclose(f);
}

static void descriptors(void)
{
    int p[2];
    CHECK(make_pipe(p) == 0);
    CHECK_INT(dprintf(p[1], "%s %05.1f %x", "fd", 3.14159, 255u), 11);
    CHECK_INT(dprintf(p[1], "%600s|", "long"), 601);
    CHECK_INT(drain(p[0]), 612);
    CHECK_MEM(got, "fd 003.1 ff", 11);
    CHECK_INT(got[611], '|');
    close(p[0]);
    close(p[1]);
    errno = 0;
    CHECK_INT(dprintf(p[1], "%d", 5), -1);
    CHECK_INT(errno, EBADF);
    errno = 0;
    CHECK_INT(dprintf(p[1], "%y"), -1);
    CHECK_INT(errno, EINVAL);
}

int main(void)
{
    buffered_stream();
    line_buffered();
    unbuffered();
    descriptors();
    errors();
    return check_done();
}
