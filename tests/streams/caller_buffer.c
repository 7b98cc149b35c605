/* The caller-buffer stream of the configuration readers: a read-only
 * stream on the caller's record and array, reached through the library's
 * internal entry points (linkable in a static program only). */
// vela-test: static-only
#include "check.h"
#include <errno.h>
#include <stdio.h>
#include <stdio_ext.h>
#include <string.h>

/* vela::open_caller_buffer and vela::close_caller_buffer. */
FILE *_ZN4vela18open_caller_bufferEPKcP8_IO_FILEPhj(const char *, FILE *, unsigned char *, size_t);
int _ZN4vela19close_caller_bufferEP8_IO_FILE(FILE *);
#define open_caller_buffer _ZN4vela18open_caller_bufferEPKcP8_IO_FILEPhj
#define close_caller_buffer _ZN4vela19close_caller_bufferEP8_IO_FILE

int main(void)
{
    const char *path = "vela-caller-buffer.tmp";
    FILE *w = fopen(path, "w");
    for (int i = 0; i < 100; i++)
        fputs("127.0.0.1 localhost loopback\n", w);
    fclose(w);

    static long long record[18]; /* the 144-byte stream record */
    unsigned char array[72];     /* 8 bytes of unget reserve, 64 of buffer */
    FILE *f = open_caller_buffer(path, (FILE *)record, array, sizeof array);
    CHECK(f == (FILE *)record);
    CHECK_UINT(__fbufsize(f), 64);
    CHECK_INT(__fwritable(f), 0);
    char line[64];
    int n = 0;
    while (fgets(line, sizeof line, f)) {
        if (strcmp(line, "127.0.0.1 localhost loopback\n"))
            break;
        n++;
    }
    CHECK_INT(n, 100);
    CHECK(feof(f) && !ferror(f));
    CHECK_INT(ungetc('x', f), 'x');
    CHECK_INT(getc(f), 'x');
    CHECK_INT(fputc('y', f), EOF);
    CHECK_INT(close_caller_buffer(f), 0);

    errno = 0;
    CHECK(open_caller_buffer("/nonexistent/hosts", (FILE *)record, array, sizeof array) == NULL);
    CHECK_INT(errno, ENOENT);
    remove(path);
    return check_done();
}
