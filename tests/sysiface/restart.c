/* SA_RESTART against a blocking read on a pipe.  An interval timer's
 * SIGALRM interrupts the read; its handler writes one byte into the pipe.
 * With SA_RESTART the read resumes and returns that byte; without it the
 * read fails with EINTR and the byte is still there.  siginterrupt and
 * signal() switch the same flag. */
// vela-test: diff
#include <errno.h>
#include <signal.h>
#include <stdio.h>
#include <string.h>
#include <sys/time.h>
#include <unistd.h>

static int fds[2];
static volatile int alarms;

static void on_alarm(int sig)
{
    (void)sig;
    alarms++;
    (void)!write(fds[1], "x", 1);
}

static void arm(void)
{
    struct itimerval it = {{0, 0}, {0, 50000}};
    setitimer(ITIMER_REAL, &it, NULL);
}

static void try_read(const char *what)
{
    char c = 0;
    alarms = 0;
    arm();
    errno = 0;
    ssize_t n = read(fds[0], &c, 1);
    int e = errno;
    printf("%s: read=%zd errno=%s byte=%c alarms=%d", what, n, e == EINTR ? "EINTR" : e ? "?" : "0",
           n == 1 ? c : '-', alarms);
    if (n < 0) {
        n = read(fds[0], &c, 1);
        printf(" then read=%zd byte=%c", n, n == 1 ? c : '-');
    }
    printf("\n");
}

static void install(int flags)
{
    struct sigaction sa;
    memset(&sa, 0, sizeof sa);
    sa.sa_handler = on_alarm;
    sa.sa_flags = flags;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGALRM, &sa, NULL);
}

int main(void)
{
    if (pipe(fds))
        return 1;
    install(SA_RESTART);
    try_read("SA_RESTART");
    install(0);
    try_read("no SA_RESTART");
    signal(SIGALRM, on_alarm);
    try_read("signal()");
    siginterrupt(SIGALRM, 1);
    try_read("siginterrupt(1)");
    siginterrupt(SIGALRM, 0);
    try_read("siginterrupt(0)");

    struct itimerval it = {{0, 0}, {5, 0}}, old, now;
    setitimer(ITIMER_REAL, &it, NULL);
    memset(&it, 0, sizeof it);
    setitimer(ITIMER_REAL, &it, &old);
    getitimer(ITIMER_REAL, &now);
    printf("setitimer old value: %s, now %lld.%06ld\n", old.it_value.tv_sec == 4 || old.it_value.tv_sec == 5 ? "4 or 5 s" : "?",
           (long long)now.it_value.tv_sec, (long)now.it_value.tv_usec);
    return 0;
}
