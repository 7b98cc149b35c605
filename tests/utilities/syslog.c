/* syslog over a real datagram socket at /dev/log: the test binds it for
 * its own duration (as root; the path is the machine's, since qemu's
 * prefix redirects file names but not socket addresses) and checks each
 * datagram exactly: priority with the default or given facility, the
 * timestamp format, the identity cut to 31 bytes, the pid with LOG_PID,
 * %m with the caller's errno, the mask, the 1024-byte limit and the added
 * newline, LOG_PERROR's copy on standard error, and LOG_CONS's fallback
 * to the console when nobody receives (the console is a file of the test's
 * prefix).  Two runs of the test (the link modes) take turns at the path.
 * vela-test: cflags=-fno-builtin
 * vela-test: prefix=syslog_root */
#define _GNU_SOURCE
#include "../lib/check.h"
#include <errno.h>
#include <poll.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <syslog.h>
#include <unistd.h>

static int receiver = -1;
static struct sockaddr_un log_addr = {AF_UNIX, "/dev/log"};

/* Binds /dev/log; a path left by a run that died (nobody has received on
 * it for three seconds) is removed, one in use by the other run is waited
 * for. */
static int take_dev_log(void)
{
    for (int tries = 0, refused = 0; tries < 600; tries++) {
        int fd = socket(AF_UNIX, SOCK_DGRAM, 0);
        if (fd < 0)
            return -1;
        if (bind(fd, (struct sockaddr *)&log_addr, sizeof log_addr) == 0)
            return fd;
        int e = errno;
        if (e != EADDRINUSE) {
            close(fd);
            errno = e;
            return -1;
        }
        if (connect(fd, (struct sockaddr *)&log_addr, sizeof log_addr) < 0 && errno == ECONNREFUSED) {
            if (++refused == 30)
                unlink(log_addr.sun_path);
        } else {
            refused = 0;
        }
        close(fd);
        poll(NULL, 0, 100);
    }
    errno = EADDRINUSE;
    return -1;
}

static void release(void)
{
    if (receiver >= 0) {
        unlink(log_addr.sun_path);
        close(receiver);
        receiver = -1;
    }
}

static char got[2048];
static int receive(void)
{
    struct pollfd p = {receiver, POLLIN, 0};
    if (poll(&p, 1, 2000) != 1)
        return -1;
    int n = (int)recv(receiver, got, sizeof got - 1, 0);
    got[n > 0 ? n : 0] = 0;
    return n;
}

static int nothing_waiting(void)
{
    struct pollfd p = {receiver, POLLIN, 0};
    return poll(&p, 1, 200) == 0;
}

/* "<pri>Mmm dd hh:mm:ss " and the rest, checked field by field. */
static const char *after_header(int pri)
{
    char want[16];
    snprintf(want, sizeof want, "<%d>", pri);
    if (strncmp(got, want, strlen(want)) != 0)
        return NULL;
    const char *t = got + strlen(want);
    static const char months[] = "JanFebMarAprMayJunJulAugSepOctNovDec";
    int month_ok = 0;
    for (int m = 0; m < 12; m++)
        month_ok |= !strncmp(t, months + 3 * m, 3);
    int day_ok = t[3] == ' ' && (t[4] == ' ' || (t[4] >= '1' && t[4] <= '3')) && t[5] >= '0' && t[5] <= '9';
    int time_ok = t[6] == ' ' && t[9] == ':' && t[12] == ':' && t[15] == ' ';
    for (int i = 7; i < 15; i++)
        if (i != 9 && i != 12 && (t[i] < '0' || t[i] > '9'))
            time_ok = 0;
    return month_ok && day_ok && time_ok ? t + 16 : NULL;
}

int main(void)
{
    if (geteuid() != 0)
        SKIP("binding /dev/log needs root");
    receiver = take_dev_log();
    if (receiver < 0)
        SKIP("cannot bind a datagram socket at /dev/log");
    char msg[1200];
    int n;

    CHECK_INT(setlogmask(0), 0xFF); /* 0 asks without changing */

    /* Default facility (user), no identity given, no pid. */
    syslog(LOG_NOTICE, "plain %d", 7);
    n = receive();
    CHECK(n > 0);
    const char *rest = n > 0 ? after_header(LOG_USER | LOG_NOTICE) : NULL;
    CHECK_STR(rest, ": plain 7\n");

    /* The identity keeps its first 31 bytes; LOG_PID adds [pid]. */
    openlog("0123456789abcdefghijklmnopqrstuvwxyz", LOG_PID, LOG_DAEMON);
    syslog(LOG_INFO, "with pid\n"); /* ends in a newline already: no second one */
    n = receive();
    snprintf(msg, sizeof msg, "0123456789abcdefghijklmnopqrstu[%d]: with pid\n", (int)getpid());
    rest = n > 0 ? after_header(LOG_DAEMON | LOG_INFO) : NULL;
    CHECK_STR(rest, msg);

    /* A facility in the priority wins over the default; %m is the caller's errno. */
    openlog("t", 0, LOG_DAEMON);
    errno = ENOENT;
    syslog(LOG_LOCAL3 | LOG_ERR, "open: %m");
    CHECK_INT(errno, ENOENT);
    n = receive();
    rest = n > 0 ? after_header(LOG_LOCAL3 | LOG_ERR) : NULL;
    CHECK_STR(rest, "t: open: No such file or directory\n");

    /* The mask: levels outside it are not sent; bits above the facility neither. */
    CHECK_INT(setlogmask(LOG_MASK(LOG_ERR)), 0xFF);
    syslog(LOG_INFO, "masked");
    CHECK(nothing_waiting());
    syslog(0x400 | LOG_ERR, "bad priority");
    CHECK(nothing_waiting());
    CHECK_INT(setlogmask(LOG_UPTO(LOG_DEBUG)), LOG_MASK(LOG_ERR));

    /* 1024 bytes at most: a message that fills 1023 gets its newline as the
     * 1024th byte; a longer one is cut to 1023 and then gets it. */
    syslog(LOG_ERR, "x");
    n = receive();
    int header = n - 5; /* the part before "x\n" with "t: " */
    CHECK(n > 0);
    char body[1100];
    memset(body, 'b', sizeof body);
    body[1023 - header - 3] = 0;
    syslog(LOG_ERR, "%s", body);
    n = receive();
    CHECK_INT(n, 1024);
    CHECK(n == 1024 && got[1022] == 'b' && got[1023] == '\n');
    body[1023 - header - 3] = 'b';
    body[sizeof body - 1] = 0;
    syslog(LOG_ERR, "%s", body);
    n = receive();
    CHECK_INT(n, 1024);
    CHECK(n == 1024 && got[1022] == 'b' && got[1023] == '\n');

    /* LOG_PERROR: the message without its header on standard error too. */
    int fds[2];
    CHECK_INT(pipe(fds), 0);
    int saved = dup(2);
    dup2(fds[1], 2);
    openlog("perr", LOG_PERROR, LOG_USER);
    syslog(LOG_WARNING, "to both");
    dup2(saved, 2);
    close(fds[1]);
    char side[64] = "";
    CHECK_INT(read(fds[0], side, sizeof side - 1), 14);
    CHECK_STR(side, "perr: to both\n");
    n = receive();
    rest = n > 0 ? after_header(LOG_USER | LOG_WARNING) : NULL;
    CHECK_STR(rest, "perr: to both\n");

    /* The socket stays connected across messages; closelog drops it and
     * the next message opens a new one. */
    closelog();
    syslog(LOG_ERR, "again");
    n = receive();
    rest = n > 0 ? after_header(LOG_USER | LOG_ERR) : NULL;
    CHECK_STR(rest, "perr: again\n");
    closelog();

    /* LOG_CONS: the receiver goes away (its path stays, so the other run
     * keeps waiting); send and the one reconnection fail, and the message
     * without its header goes to the console. */
    openlog("cons", LOG_CONS | LOG_NDELAY, LOG_USER);
    close(receiver);
    syslog(LOG_ERR, "to the console %d", 1);
    unlink(log_addr.sun_path);
    receiver = -1;
    closelog();
    FILE *console = fopen("/dev/console", "r");
    CHECK(console != NULL);
    char line[64] = "";
    if (console) {
        CHECK(fgets(line, sizeof line, console) != NULL);
        fclose(console);
    }
    CHECK_STR(line, "cons: to the console 1\n");

    release();
    return check_done();
}
