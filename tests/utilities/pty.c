/* Pseudo-terminals from the kernel's /dev/ptmx: posix_openpt, grantpt,
 * unlockpt and the slave's name (ptsname, ptsname_r with a short buffer),
 * bytes written through the pair both ways; openpty with terminal
 * settings and a window size that the slave then reports; grantpt and
 * ptsname on a descriptor that is no master.  Then, when this process can
 * start a session of its own, login_tty makes the slave its controlling
 * terminal and getpass reads a password through it from a thread playing
 * the user: no echo, the newline dropped, 127 bytes kept of a longer line.
 * vela-test: cflags=-fno-builtin */
#define _GNU_SOURCE
#include "../lib/check.h"
#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <pty.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>
#include <utmp.h>

/* Reads what arrives within a short wait. */
static ssize_t drain(int fd, char *buf, size_t size, int ms)
{
    size_t got = 0;
    struct pollfd p = {fd, POLLIN, 0};
    while (got < size - 1 && poll(&p, 1, ms) == 1) {
        ssize_t n = read(fd, buf + got, size - 1 - got);
        if (n <= 0)
            break;
        got += (size_t)n;
    }
    buf[got] = 0;
    return (ssize_t)got;
}

static void master_side(void)
{
    int m = posix_openpt(O_RDWR | O_NOCTTY);
    if (m < 0)
        SKIP("no /dev/ptmx here");
    CHECK_INT(grantpt(m), 0);
    CHECK_INT(unlockpt(m), 0);
    char name[32], small[8];
    CHECK_INT(ptsname_r(m, name, sizeof name), 0);
    CHECK(strncmp(name, "/dev/pts/", 9) == 0);
    CHECK_STR(ptsname(m), name);
    CHECK_INT(ptsname_r(m, small, sizeof small), ERANGE);
    int s = open(name, O_RDWR | O_NOCTTY);
    CHECK(s >= 0);
    struct termios t;
    CHECK_INT(tcgetattr(s, &t), 0);
    cfmakeraw(&t);
    CHECK_INT(tcsetattr(s, TCSANOW, &t), 0);
    char buf[64];
    CHECK_INT(write(m, "to slave", 8), 8);
    CHECK_INT(drain(s, buf, sizeof buf, 1000), 8);
    CHECK_STR(buf, "to slave");
    CHECK_INT(write(s, "to master", 9), 9);
    CHECK_INT(drain(m, buf, sizeof buf, 1000), 9);
    CHECK_STR(buf, "to master");
    close(s);
    close(m);

    /* Not a master: a pipe. */
    int p[2];
    CHECK_INT(pipe(p), 0);
    errno = 0;
    CHECK_INT(grantpt(p[0]), -1);
    CHECK(ptsname(p[0]) == NULL);
    CHECK(errno == ENOTTY || errno == EINVAL);
    close(p[0]);
    close(p[1]);
}

static void open_pair(void)
{
    int m = -1, s = -1;
    char name[32] = "";
    struct termios t;
    memset(&t, 0, sizeof t);
    t.c_cflag = CS8 | CREAD;
    t.c_lflag = 0; /* raw: no echo, no line discipline */
    cfsetispeed(&t, B9600);
    cfsetospeed(&t, B9600);
    struct winsize ws = {24, 80, 0, 0};
    CHECK_INT(openpty(&m, &s, name, &t, &ws), 0);
    CHECK(strncmp(name, "/dev/pts/", 9) == 0);
    CHECK(isatty(s));
    struct winsize got;
    CHECK_INT(ioctl(s, TIOCGWINSZ, &got), 0);
    CHECK_INT(got.ws_row, 24);
    CHECK_INT(got.ws_col, 80);
    struct termios back;
    CHECK_INT(tcgetattr(s, &back), 0);
    CHECK_INT(back.c_lflag & (ECHO | ICANON), 0);
    CHECK_INT(cfgetospeed(&back), B9600);
    char buf[32];
    CHECK_INT(write(m, "abc", 3), 3);
    CHECK_INT(drain(s, buf, sizeof buf, 1000), 3);
    CHECK_STR(buf, "abc");
    CHECK_STR(ttyname(s), name);
    close(s);
    close(m);
    /* Without a name or settings. */
    CHECK_INT(openpty(&m, &s, NULL, NULL, NULL), 0);
    CHECK(isatty(m) && isatty(s));
    close(s);
    close(m);
}

static int master_fd;
static const char *typed;
static char seen_by_user[512];

/* The user: waits for the prompt, then types. */
static void *user(void *arg)
{
    (void)arg;
    char buf[64];
    drain(master_fd, buf, sizeof buf, 2000);
    strcpy(seen_by_user, buf);
    CHECK_INT(write(master_fd, typed, strlen(typed)), (long long)strlen(typed));
    drain(master_fd, buf, sizeof buf, 1000); /* what comes after: the echo, if any */
    strcat(seen_by_user, buf);
    return NULL;
}

static const char *ask(const char *line)
{
    typed = line;
    pthread_t t;
    CHECK_INT(pthread_create(&t, NULL, user, NULL), 0);
    const char *r = getpass("Password: ");
    pthread_join(t, NULL);
    return r;
}

static void controlling_terminal(void)
{
    int m, s;
    CHECK_INT(openpty(&m, &s, NULL, NULL, NULL), 0);
    int out = dup(1), err = dup(2);
    if (setsid() < 0) {
        close(s);
        close(m);
        if (check_failures)
            return; /* the earlier parts failed: report that, not a skip */
        SKIP("this process leads its process group, so it cannot start a session for login_tty");
    }
    /* login_tty sees a session leader already: its own setsid fails, and
     * it goes on. */
    int r = login_tty(s);
    int in_tty = isatty(0) && isatty(1) && isatty(2);
    dup2(out, 1);
    dup2(err, 2);
    CHECK_INT(r, 0);
    CHECK(in_tty);
    CHECK_INT(tcgetpgrp(0), getpgrp());
    CHECK_INT(fcntl(s, F_GETFD), -1); /* closed, being above 2 */
    master_fd = m;

    const char *pw = ask("hunter2\n");
    CHECK_STR(pw, "hunter2");
    CHECK_STR(seen_by_user, "Password: \r\n"); /* no echo of the password */
    static char longer[200];
    memset(longer, 'x', 150);
    longer[150] = '\n';
    pw = ask(longer);
    CHECK(pw != NULL);
    CHECK_INT(pw ? strlen(pw) : 0, 127);
    /* The settings are back: echo on. */
    struct termios t;
    CHECK_INT(tcgetattr(0, &t), 0);
    CHECK(t.c_lflag & ECHO);
    signal(SIGHUP, SIG_IGN); /* the hang-up that closing the master sends */
    close(m);
}

int main(void)
{
    master_side();
    open_pair();
    controlling_terminal();
    return check_done();
}
