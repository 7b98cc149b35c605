/* init: the first and only program of the test machine.
 *
 * It mounts the file systems that test programs expect, mounts the host's
 * folders (9p shares) at the same paths they have on the host, so that every
 * absolute path the runner wrote (programs, libraries, run paths, fixtures)
 * means the same file in here, then runs jobs from a queue on the share and
 * powers the machine off.
 *
 * Several machines may read one queue.  Jobs are the folders QUEUE/0,
 * QUEUE/1, ... (the first missing number ends it); a machine takes a job by
 * creating QUEUE/N/taken with O_EXCL, which the host's file system decides,
 * so every job runs exactly once and a machine that is done early takes
 * more.  A job is the text file QUEUE/N/job, one "key value" line each:
 *
 *   arg VALUE       the next argument (the first is the program's path)
 *   env NAME=VALUE  a variable of the program's environment (only these)
 *   cwd PATH        the working folder (default /)
 *   stdin PATH      standard input (default /dev/null)
 *   etc PATH        a folder mounted over /etc while the job runs
 *   user UID        run with this user and group id, no supplementary
 *                   groups (default 0, root)
 *   timeout SECS    killed, with its whole session, after this long
 *
 * Results go beside it: QUEUE/N/stdout, QUEUE/N/stderr, and last
 * QUEUE/N/status, one line: "exit N", "signal N" or "timeout -", then the
 * seconds the job took.
 *
 * The kernel hands init the variables VELA_SHARES ("TAG=PATH,TAG=PATH...",
 * the 9p mount tags and where each goes) and VELA_QUEUE from its command
 * line.
 *
 * Written against vela itself: what vela does not wrap yet (fork, execve,
 * wait4, kill, the set*id calls, mount, reboot) goes through syscall().  */
#include <errno.h>
#include <fcntl.h>
#include <linux/reboot.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mount.h>
#include <sys/reboot.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

/* fork() is clone() with only the signal the parent gets at the end. */
#define FORK_FLAGS SIGCHLD

enum { MAX_ARGS = 256, MAX_ENV = 64, JOB_TEXT = 16384, PATH_TEXT = 4096 };

static void say(const char *what, const char *detail)
{
    fprintf(stderr, "init: %s%s%s (%s)\n", what, detail ? " " : "", detail ? detail : "", strerror(errno));
}

static void power_off(void)
{
    sync();
    syscall(SYS_reboot, LINUX_REBOOT_MAGIC1, LINUX_REBOOT_MAGIC2, RB_POWER_OFF, 0);
    for (;;)
        poll(0, 0, -1);
}

/* DIR/NAME into buf (PATH_TEXT bytes); the runner's paths always fit. */
static const char *in_dir(char *buf, const char *dir, const char *name)
{
    if (snprintf(buf, PATH_TEXT, "%s/%s", dir, name) >= PATH_TEXT)
        buf[0] = 0;
    return buf;
}

/* mkdir -p, for mount points that mirror host paths. */
static void make_path(const char *path)
{
    char buf[PATH_TEXT];
    size_t n = strlen(path);
    if (n >= sizeof buf)
        return;
    memcpy(buf, path, n + 1);
    for (char *p = buf + 1; *p; p++) {
        if (*p == '/') {
            *p = 0;
            mkdir(buf, 0755);
            *p = '/';
        }
    }
    mkdir(buf, 0755);
}

static int do_mount(const char *source, const char *target, const char *type, unsigned long flags,
                    const char *options)
{
    make_path(target);
    if (syscall(SYS_mount, source, target, type, flags, options) < 0) {
        say("cannot mount", target);
        return -1;
    }
    return 0;
}

static void mount_system(void)
{
    do_mount("proc", "/proc", "proc", MS_NOSUID | MS_NODEV | MS_NOEXEC, 0);
    do_mount("sysfs", "/sys", "sysfs", MS_NOSUID | MS_NODEV | MS_NOEXEC, 0);
    do_mount("devtmpfs", "/dev", "devtmpfs", MS_NOSUID, "mode=0755");
    do_mount("devpts", "/dev/pts", "devpts", MS_NOSUID | MS_NOEXEC, "gid=5,mode=0620,ptmxmode=0666");
    do_mount("shm", "/dev/shm", "tmpfs", MS_NOSUID | MS_NODEV, "mode=1777");
    do_mount("mqueue", "/dev/mqueue", "mqueue", MS_NOSUID | MS_NODEV | MS_NOEXEC, 0);
    /* Not nosuid: tests make set-user-id programs here. */
    do_mount("tmp", "/tmp", "tmpfs", MS_NODEV, "mode=1777");
}

/* VELA_SHARES: TAG=PATH pairs separated by commas.  The page cache is used
 * for the shares (cache=loose): nothing on the host changes them while the
 * machine runs, and without it programs start several times slower. */
static int mount_shares(void)
{
    const char *list = getenv("VELA_SHARES");
    if (!list)
        return -1;
    char buf[PATH_TEXT];
    snprintf(buf, sizeof buf, "%s", list);
    for (char *item = buf, *next; item && *item; item = next) {
        next = strchr(item, ',');
        if (next)
            *next++ = 0;
        char *path = strchr(item, '=');
        if (!path)
            return -1;
        *path++ = 0;
        if (do_mount(item, path, "9p", MS_NODEV, "trans=virtio,version=9p2000.L,msize=262144,cache=loose") < 0)
            return -1;
    }
    return 0;
}

struct job {
    char *argv[MAX_ARGS + 1];
    char *envp[MAX_ENV + 1];
    const char *cwd, *stdin_path, *etc;
    long user, timeout;
};

/* Splits the job text in place; returns 0, or -1 for a line it does not
 * know (a runner newer than this init would be misjudged otherwise) or
 * more arguments or variables than it holds. */
static int parse_job(char *text, struct job *j)
{
    int argc = 0, envc = 0;
    memset(j, 0, sizeof *j);
    j->cwd = "/";
    j->stdin_path = "/dev/null";
    j->timeout = 120;
    for (char *line = text, *next; *line; line = next) {
        next = strchr(line, '\n');
        if (next)
            *next++ = 0;
        else
            next = line + strlen(line);
        char *value = strchr(line, ' ');
        if (!*line)
            continue;
        if (!value)
            return -1;
        *value++ = 0;
        if (!strcmp(line, "arg") && argc < MAX_ARGS)
            j->argv[argc++] = value;
        else if (!strcmp(line, "env") && envc < MAX_ENV)
            j->envp[envc++] = value;
        else if (!strcmp(line, "cwd"))
            j->cwd = value;
        else if (!strcmp(line, "stdin"))
            j->stdin_path = value;
        else if (!strcmp(line, "etc"))
            j->etc = value;
        else if (!strcmp(line, "user"))
            j->user = strtol(value, 0, 10);
        else if (!strcmp(line, "timeout"))
            j->timeout = strtol(value, 0, 10);
        else
            return -1;
    }
    return argc ? 0 : -1;
}

static int read_file(const char *path, char *buf, size_t size)
{
    int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    size_t n = 0;
    for (ssize_t r; n < size - 1 && (r = read(fd, buf + n, size - 1 - n)) != 0; n += r > 0 ? r : 0)
        if (r < 0 && errno != EINTR) {
            close(fd);
            return -1;
        }
    buf[n] = 0;
    close(fd);
    return n < size - 1 ? 0 : -1; /* a full buffer may have lost the end */
}

static int write_file(const char *path, const char *text)
{
    int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return -1;
    size_t n = strlen(text);
    int ok = write(fd, text, n) == (ssize_t)n;
    return close(fd) == 0 && ok ? 0 : -1;
}

/* In the child: descriptors 0-2, the session, the user, then the program.
 * Any failure is reported on the job's standard error and as status 127. */
static void start_child(const struct job *j, const char *dir)
{
    char path[PATH_TEXT];
    int in = open(j->stdin_path, O_RDONLY);
    in_dir(path, dir, "stdout");
    int out = open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    in_dir(path, dir, "stderr");
    int err = open(path, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out < 0 || err < 0)
        _exit(127);
    dup2(err, 2);
    if (in < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0) {
        say("cannot set up the descriptors for", j->argv[0]);
        _exit(127);
    }
    for (int fd = 3; fd < 64; fd++)
        close(fd);
    setsid();
    if (j->user) {
        if (syscall(SYS_setgroups, 0, 0) < 0 || syscall(SYS_setresgid, j->user, j->user, j->user) < 0 ||
            syscall(SYS_setresuid, j->user, j->user, j->user) < 0) {
            say("cannot change to the user of", j->argv[0]);
            _exit(127);
        }
    }
    if (chdir(j->cwd) < 0) {
        say("cannot change to", j->cwd);
        _exit(127);
    }
    syscall(SYS_execve, j->argv[0], j->argv, j->envp);
    say("cannot run", j->argv[0]);
    _exit(127);
}

static double seconds_now(void)
{
    struct { long long sec, nsec; } t = {0, 0};
    syscall(SYS_clock_gettime64, CLOCK_MONOTONIC, &t);
    return t.sec + t.nsec / 1e9;
}

/* Runs one job and writes its status line. */
static void run_job(const char *dir)
{
    static char text[JOB_TEXT];
    static struct job j;
    char path[PATH_TEXT], status[64];
    in_dir(path, dir, "job");
    if (read_file(path, text, sizeof text) < 0 || parse_job(text, &j) < 0) {
        in_dir(path, dir, "status");
        write_file(path, "error: the job cannot be read\n");
        return;
    }
    if (j.etc && syscall(SYS_mount, j.etc, "/etc", 0, MS_BIND, 0) < 0) {
        say("cannot mount over /etc:", j.etc);
        j.etc = 0;
    }
    double start = seconds_now();
    long pid = syscall(SYS_clone, FORK_FLAGS, 0, 0, 0, 0);
    if (pid == 0)
        start_child(&j, dir);
    if (pid < 0) {
        snprintf(status, sizeof status, "error: fork: %s\n", strerror(errno));
    } else {
        /* A process descriptor becomes readable when the process ends: a
         * time-out without signals or timers. */
        int pfd = syscall(SYS_pidfd_open, pid, 0);
        struct pollfd p = {pfd, POLLIN, 0};
        int waited;
        do
            waited = poll(&p, 1, (int)(j.timeout * 1000));
        while (waited < 0 && errno == EINTR);
        int timed_out = waited == 0;
        if (timed_out)
            syscall(SYS_kill, -pid, SIGKILL);
        int ws = 0;
        while (syscall(SYS_wait4, pid, &ws, 0, 0) < 0 && errno == EINTR)
            ;
        close(pfd);
        if (timed_out)
            snprintf(status, sizeof status, "timeout - %.3f\n", seconds_now() - start);
        else if (WIFEXITED(ws))
            snprintf(status, sizeof status, "exit %d %.3f\n", WEXITSTATUS(ws), seconds_now() - start);
        else
            snprintf(status, sizeof status, "signal %d %.3f\n", WTERMSIG(ws), seconds_now() - start);
    }
    /* What the program left running in its session goes, and what it left
     * to init is reaped, before the next job starts. */
    if (pid > 0)
        syscall(SYS_kill, -pid, SIGKILL);
    while (syscall(SYS_wait4, -1, 0, WNOHANG, 0) > 0)
        ;
    if (j.etc)
        syscall(SYS_umount2, "/etc", 0);
    /* The share keeps written data in the machine's page cache: the
     * outputs, then the status, reach the host before the next job, so
     * that a job which stops the machine loses no earlier result. */
    sync();
    in_dir(path, dir, "status");
    if (write_file(path, status) < 0)
        say("cannot write", path);
    sync();
}

int main(void)
{
    mount_system();
    const char *queue = getenv("VELA_QUEUE");
    if (mount_shares() < 0 || !queue) {
        fprintf(stderr, "init: VELA_SHARES and VELA_QUEUE must name the shares and the queue\n");
        power_off();
    }
    char dir[PATH_TEXT], path[PATH_TEXT];
    for (long n = 0;; n++) {
        snprintf(dir, sizeof dir, "%s/%ld", queue, n);
        if (access(dir, F_OK) < 0)
            break;
        in_dir(path, dir, "taken");
        int fd = open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0)
            continue;
        close(fd);
        run_job(dir);
    }
    power_off();
}
