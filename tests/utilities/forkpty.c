/* forkpty: the child runs on the slave as its controlling terminal, in a
 * session of its own, and what it writes comes out of the master.  daemon:
 * the caller's child returns 0 in a new session, detached, with its
 * directory at the root and its standard descriptors on /dev/null. */
#include "check.h"
#include <errno.h>
#include <fcntl.h>
#include <pty.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

static void pty_child(void)
{
    int master;
    char name[32] = "";
    pid_t pid = forkpty(&master, name, NULL, NULL);
    if (pid == 0) {
        /* A session leader whose controlling terminal is standard input. */
        int ok = getsid(0) == getpid() && isatty(0) && isatty(1) && tcgetpgrp(0) == getpid();
        printf("child %s\n", ok ? "on its terminal" : "lost");
        fflush(stdout);
        _exit(ok ? 0 : 1);
    }
    CHECK(pid > 0);
    CHECK(strncmp(name, "/dev/pts/", 9) == 0);
    char buf[128];
    size_t got = 0;
    for (;;) {
        ssize_t n = read(master, buf + got, sizeof buf - 1 - got);
        if (n <= 0)
            break; /* EIO once the child has closed the slave */
        got += (size_t)n;
        if (memchr(buf, '\n', got))
            break;
    }
    buf[got] = 0;
    CHECK(strstr(buf, "child on its terminal") != NULL);
    int status;
    CHECK_INT(waitpid(pid, &status, 0), pid);
    CHECK(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    close(master);
}

static void detached(const char *report)
{
    pid_t pid = fork();
    if (pid == 0) {
        if (daemon(0, 0) != 0)
            _exit(2);
        /* The grandchild: in a session it does not lead, at the root,
         * writing the facts where the test can find them. */
        char cwd[64];
        struct stat st;
        int ok = getsid(0) != getpid() && getcwd(cwd, sizeof cwd) && !strcmp(cwd, "/") &&
                 fstat(1, &st) == 0 && S_ISCHR(st.st_mode);
        int fd = open(report, O_WRONLY | O_CREAT | O_TRUNC, 0600);
        (void)!write(fd, ok ? "ok" : "no", 2);
        close(fd);
        _exit(0);
    }
    int status;
    CHECK_INT(waitpid(pid, &status, 0), pid);
    /* The first parent of daemon exits at once with status 0. */
    CHECK(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    char got[3] = "";
    for (int i = 0; i < 500 && strcmp(got, "ok") && strcmp(got, "no"); i++) {
        int fd = open(report, O_RDONLY);
        if (fd >= 0) {
            ssize_t n = read(fd, got, 2);
            got[n > 0 ? n : 0] = 0;
            close(fd);
        }
        usleep(10000);
    }
    CHECK_STR(got, "ok");
    unlink(report);
}

int main(void)
{
    pty_child();
    char report[64];
    snprintf(report, sizeof report, "/tmp/vela-daemon-%d", (int)getpid());
    detached(report);
    return check_done();
}
