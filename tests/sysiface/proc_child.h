/* The child side of the process tests: the test program runs itself (or a
 * copy of itself) with "--child" as its first argument, and the child
 * reports on standard output what it inherited, then exits with status
 * CHILD_STATUS.  The parent side gets helpers to copy the program, run a
 * function in a fork child and collect its status, and read a pipe. */
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#define CHILD_STATUS 42
#define SELF "/proc/self/exe"

static char disposition(int sig)
{
    struct sigaction sa;
    sigaction(sig, NULL, &sa);
    return sa.sa_handler == SIG_DFL ? 'D' : sa.sa_handler == SIG_IGN ? 'I' : 'H';
}

/* Called first in main: never returns in a child. */
static void child_dispatch(int argc, char **argv)
{
    if (argc < 2 || strcmp(argv[1], "--child"))
        return;
    sigset_t m;
    sigprocmask(SIG_BLOCK, NULL, &m);
    char cwd[256];
    if (!getcwd(cwd, sizeof cwd))
        strcpy(cwd, "?");
    const char *base = strrchr(cwd, '/');
    const char *env = getenv("VELA_CHILD");
    printf("args=%d", argc - 2);
    for (int i = 2; i < argc; i++)
        printf(" %s", argv[i]);
    printf(" env=%s cwd=%s pgrp=%d sid=%d usr1-blocked=%d usr1=%c usr2=%c pipe=%c\n",
           env ? env : "-", base ? base + 1 : cwd, getpgrp() == getpid(), getsid(0) == getpid(),
           sigismember(&m, SIGUSR1), disposition(SIGUSR1), disposition(SIGUSR2),
           disposition(SIGPIPE));
    fflush(stdout);
    _exit(CHILD_STATUS);
}

/* For a child given an environment of its own: under qemu-user a dynamic
 * PowerPC child finds its loader through QEMU_LD_PREFIX, which it must keep
 * (NULL, ending the list, where there is none). */
static char *child_loader_env(void)
{
    static char buf[512];
    const char *v = getenv("QEMU_LD_PREFIX");
    if (!v)
        return NULL;
    snprintf(buf, sizeof buf, "QEMU_LD_PREFIX=%s", v);
    return buf;
}

static int copy_file(const char *from, const char *to, mode_t mode)
{
    int in = open(from, O_RDONLY), out = open(to, O_WRONLY | O_CREAT | O_TRUNC, mode);
    char buf[8192];
    ssize_t n = 0;
    while (in >= 0 && out >= 0 && (n = read(in, buf, sizeof buf)) > 0)
        if (write(out, buf, (size_t)n) != n)
            n = -1;
    int ok = in >= 0 && out >= 0 && n == 0;
    if (in >= 0)
        close(in);
    if (out >= 0)
        close(out);
    if (ok)
        chmod(to, mode);
    return ok ? 0 : -1;
}

/* Runs fn in a fork child, which exits with fn's result; the child's wait
 * status. */
static int in_child(int (*fn)(void *), void *arg)
{
    fflush(NULL);
    pid_t pid = fork();
    if (pid == 0)
        _exit(fn(arg));
    int st = -1;
    if (pid < 0 || waitpid(pid, &st, 0) != pid)
        return -1;
    return st;
}

/* Reads what is left on fd into buf (terminated); the byte count. */
static size_t read_all(int fd, char *buf, size_t size)
{
    size_t n = 0;
    ssize_t r;
    while (n + 1 < size && (r = read(fd, buf + n, size - 1 - n)) > 0)
        n += (size_t)r;
    buf[n] = 0;
    return n;
}
