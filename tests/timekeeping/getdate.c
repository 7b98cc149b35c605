/* getdate and getdate_r: every getdate_err code the machine can produce
 * (no DATEMSK, a file that cannot be opened, a read error, no matching
 * line), the first line that reads the whole input wins, and a line's
 * line feed matches the end of the input.
 * vela-test: cflags=-D_FILE_OFFSET_BITS=64 -D_TIME_BITS=64 -fno-builtin
 */
#define _GNU_SOURCE
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>
#include "check.h"

static char path[] = "/tmp/getdate-XXXXXX";

static void templates(const char *text)
{
    int fd = mkstemp(path);
    CHECK(fd >= 0);
    CHECK_INT(write(fd, text, strlen(text)), (long long)strlen(text));
    close(fd);
    setenv("DATEMSK", path, 1);
}

int main(void)
{
    struct tm tm;

    unsetenv("DATEMSK");
    getdate_err = 0;
    CHECK(getdate("12:00") == NULL);
    CHECK_INT(getdate_err, 1);
    CHECK_INT(getdate_r("12:00", &tm), 1);

    setenv("DATEMSK", "/nonexistent/templates", 1);
    CHECK(getdate("12:00") == NULL);
    CHECK_INT(getdate_err, 2);

    /* A folder opens, but reading it fails. */
    setenv("DATEMSK", "/", 1);
    getdate_err = 0;
    CHECK(getdate("12:00") == NULL);
    CHECK_INT(getdate_err, 5);

    /* "%H" matches "12" of "12:30" but leaves input: not taken.  The
     * last line has no line feed. */
    templates("%H\n%H:%M\n%Y-%m-%d %H:%M\n%d %B %Y");
    struct tm *r = getdate("12:30");
    CHECK(r != NULL);
    if (r) {
        CHECK_INT(r->tm_hour, 12);
        CHECK_INT(r->tm_min, 30);
    }
    r = getdate("2024-03-05 07:08");
    CHECK(r != NULL);
    if (r) {
        CHECK_INT(r->tm_year, 124);
        CHECK_INT(r->tm_mon, 2);
        CHECK_INT(r->tm_mday, 5);
        CHECK_INT(r->tm_hour, 7);
    }
    CHECK(getdate("5 March 2024") != NULL);
    memset(&tm, 0, sizeof tm);
    CHECK_INT(getdate_r("31 December 1999", &tm), 0);
    CHECK_INT(tm.tm_year, 99);
    CHECK_INT(tm.tm_mon, 11);

    getdate_err = 0;
    CHECK(getdate("half past twelve") == NULL);
    CHECK_INT(getdate_err, 7);
    CHECK_INT(getdate_r("12:30:00", &tm), 7);
    unlink(path);
    return check_done();
}
