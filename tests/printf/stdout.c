/* printf, vprintf and fprintf on the standard streams, compared with the
 * peer: the text, the return values, and the interleaving with other
 * output on stdout (a pipe here, so fully buffered after the first line).
 */
// vela-test: diff
// vela-test: cflags=-fno-builtin
#include <stdarg.h>
#include <stdio.h>
#include <unistd.h>

static int say(const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    int r = vprintf(fmt, ap);
    va_end(ap);
    return r;
}

int main(void)
{
    int r = printf("first line %d\n", 1);
    printf("returned %d\n", r);
    r = printf("%s|%-6d|%+.3e|%#x|%c|%5.1f%%\n", "mixed", -42, 12345.678, 255u, 'q', 99.95);
    printf("returned %d\n", r);
    r = say("%3$s %1$s %2$s\n", "b", "c", "a");
    printf("returned %d\n", r);
    fputs("fputs between\n", stdout);
    r = fprintf(stdout, "%0*d|%.*s|\n", 8, 123, 3, "abcdef");
    printf("returned %d\n", r);
    for (int i = 0; i < 200; i++)
        printf("%3d: %.17g %a %-10s|\n", i, 1.0 / (i + 1), (double)i * 0.75, i & 1 ? "odd" : "even");
    /* stderr is unbuffered: its text is not on stdout and the count is still right. */
    r = fprintf(stderr, "to stderr %s\n", "only");
    printf("stderr returned %d\n", r);
    r = printf("%5s%n|\n", "n", &r);
    printf("count %d\n", r);
    fflush(stdout);
    r = dprintf(1, "dprintf %d %s\n", 7, "after flush");
    printf("returned %d\n", r);
    return 0;
}
