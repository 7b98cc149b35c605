/* warn, warnx, error and error_at_line against the peer: standard error is
 * sent into a pipe and copied to standard output (program name replaced by
 * "P"), so that the comparison covers the exact text; then err ends the
 * program with its status after its message.  getsubopt rides along.
 * vela-test: diff
 * vela-test: expect-status=3 */
#define _GNU_SOURCE
#include <err.h>
#include <errno.h>
#include <error.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static int pipefd[2];

static void show(const char *what)
{
    fflush(stderr);
    char buf[512];
    ssize_t n = read(pipefd[0], buf, sizeof buf - 1);
    buf[n > 0 ? n : 0] = 0;
    const char *name = program_invocation_short_name;
    const char *full = program_invocation_name;
    printf("%s: ", what);
    for (char *p = buf; *p;) {
        if (!strncmp(p, full, strlen(full))) {
            printf("P");
            p += strlen(full);
        } else if (!strncmp(p, name, strlen(name))) {
            printf("P");
            p += strlen(name);
        } else
            putchar(*p++);
    }
}

static void subopts(void)
{
    char *const tokens[] = {"ro", "rw", "size", NULL};
    char text[] = "rw,size=10,ro,rwx,size";
    char *p = text, *value;
    while (*p) {
        int i = getsubopt(&p, tokens, &value);
        printf("getsubopt %d value %s\n", i, i >= 0 && value ? value : "(none)");
    }
}

int main(void)
{
    subopts();
    if (pipe(pipefd))
        return 1;
    dup2(pipefd[1], 2);
    errno = EACCES;
    warn("open %s", "file");
    show("warn");
    errno = EACCES;
    warn(NULL);
    show("warn null");
    warnx("count %d", 3);
    show("warnx");
    warnx(NULL);
    show("warnx null");
    error(0, ENOENT, "reading %s", "x");
    show("error");
    error(0, 0, "no errnum");
    show("error 0");
    error_at_line(0, EPERM, "file.c", 12, "at %d", 1);
    show("error_at_line");
    error_one_per_line = 1;
    error_at_line(0, 0, "f.c", 3, "once");
    error_at_line(0, 0, "f.c", 3, "twice");
    error_at_line(0, 0, "f.c", 4, "other line");
    show("one per line");
    printf("error_message_count %u\n", error_message_count);
    fflush(stdout);
    dup2(1, 2);
    errno = ENOENT;
    err(3, "fatal");
}
