/* The caller-buffer stream of the configuration readers: a read-only
 * stream on the caller's record and array, reached through the library's
 * internal entry points (white-box, linked statically: run by
 * caller_buffer.sh). */
#include "check.h"
#include "streams/file.h"
#include <errno.h>
#include <stdio.h>
#include <stdio_ext.h>
#include <string.h>

using vela::close_caller_buffer;
using vela::File;
using vela::kUngetReserve;
using vela::open_caller_buffer;

int main()
{
    const char *path = "vela-caller-buffer.tmp";
    FILE *w = fopen(path, "w");
    for (int i = 0; i < 100; i++)
        fputs("127.0.0.1 localhost loopback\n", w);
    fclose(w);

    static File record;
    unsigned char array[kUngetReserve + 64];  /* the unget reserve, then 64 of buffer */
    FILE *f = open_caller_buffer(path, &record, array, sizeof array);
    CHECK(f == &record);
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
    CHECK(open_caller_buffer("/nonexistent/hosts", &record, array, sizeof array) == NULL);
    CHECK_INT(errno, ENOENT);
    remove(path);
    return check_done();
}
