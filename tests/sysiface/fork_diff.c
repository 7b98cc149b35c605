/* fork and the wait family, against the peer: buffered output written
 * before the fork (flushed first or not) appears as often as the streams
 * hold it, atexit handlers run in whichever process exits, fork handlers
 * run in their documented order, and the wait status macros and waitid
 * decode exits, signals, stops and continues.
 *
 * vela-test: diff
 * vela-test: cflags=-fno-builtin
 */
#include <pthread.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

static void report(const char *what, int st)
{
    printf("%s: exited=%d status=%d signaled=%d sig=%d stopped=%d stopsig=%d continued=%d\n",
           what, WIFEXITED(st) != 0, WIFEXITED(st) ? WEXITSTATUS(st) : -1, WIFSIGNALED(st) != 0,
           WIFSIGNALED(st) ? WTERMSIG(st) : -1, WIFSTOPPED(st) != 0,
           WIFSTOPPED(st) ? WSTOPSIG(st) : -1, WIFCONTINUED(st) != 0);
}

static void on_exit_handler(void) { printf("atexit in %s\n", getenv("VELA_ROLE")); }

static void prep_a(void) { printf("prepare A\n"); }
static void prep_b(void) { printf("prepare B\n"); }
static void parent_a(void) { printf("parent A\n"); }
static void parent_b(void) { printf("parent B\n"); }
static void child_a(void) { printf("child A\n"); }
static void child_b(void) { printf("child B\n"); }

static void test_streams(void)
{
    /* Flushed before the fork: once.  Buffered across it: once from each
     * process, as both own a copy of the buffer. */
    printf("flushed before fork\n");
    fflush(stdout);
    printf("buffered across fork\n");
    setenv("VELA_ROLE", "parent", 1);
    pid_t pid = fork();
    if (pid == 0) {
        setenv("VELA_ROLE", "child", 1);
        printf("child writes\n");
        exit(0);                 /* flushes the child's copy, runs atexit */
    }
    int st;
    waitpid(pid, &st, 0);
    report("child exit", st);
    fflush(stdout);

    /* _exit in the child flushes nothing. */
    printf("parent only\n");
    pid = fork();
    if (pid == 0)
        _exit(3);
    waitpid(pid, &st, 0);
    report("child _exit(3)", st);
    fflush(stdout);
}

static void test_handlers(void)
{
    pthread_atfork(prep_a, parent_a, child_a);
    pthread_atfork(prep_b, parent_b, child_b);
    fflush(stdout);
    pid_t pid = fork();
    if (pid == 0) {
        fflush(stdout);
        _exit(0);
    }
    int st;
    waitpid(pid, &st, 0);
    printf("-- after child\n");
    fflush(stdout);

    /* _Fork and vfork run no handlers. */
    pid = _Fork();
    if (pid == 0)
        _exit(11);
    waitpid(pid, &st, 0);
    report("_Fork child", st);
    pid = vfork();
    if (pid == 0)
        _exit(12);
    waitpid(pid, &st, 0);
    report("vfork child", st);
    fflush(stdout);
}

static void test_statuses(void)
{
    static const int sigs[] = {SIGTERM, SIGKILL, SIGUSR1, SIGSEGV};
    for (size_t i = 0; i < sizeof sigs / sizeof *sigs; i++) {
        fflush(stdout);
        pid_t pid = fork();
        if (pid == 0) {
            struct rlimit no_core = {0, 0};
            setrlimit(RLIMIT_CORE, &no_core);
            kill(getpid(), sigs[i]);
            _exit(99);
        }
        int st;
        waitpid(pid, &st, 0);
        char what[32];
        snprintf(what, sizeof what, "killed by %d", sigs[i]);
        report(what, st);
    }
    static const int codes[] = {0, 1, 127, 255, 256 + 5};
    for (size_t i = 0; i < sizeof codes / sizeof *codes; i++) {
        fflush(stdout);
        pid_t pid = fork();
        if (pid == 0)
            _exit(codes[i]);
        int st;
        printf("wait returns the child: %d\n", wait(&st) == pid);
        char what[32];
        snprintf(what, sizeof what, "_exit(%d)", codes[i]);
        report(what, st);
    }

    /* Stopped and continued, seen by waitpid and by waitid. */
    /* The child exits only once the parent has seen it continue. */
    int go[2];
    pipe(go);
    fflush(stdout);
    pid_t pid = fork();
    if (pid == 0) {
        char c;
        close(go[1]);
        raise(SIGSTOP);
        _exit(read(go[0], &c, 1) == 0 ? 4 : 5);
    }
    close(go[0]);
    int st;
    printf("waitpid: %d\n", waitpid(pid, &st, WUNTRACED) == pid);
    report("stopped", st);
    kill(pid, SIGCONT);
    printf("waitpid: %d\n", waitpid(pid, &st, WCONTINUED) == pid);
    report("continued", st);
    close(go[1]);
    siginfo_t si;
    memset(&si, 0, sizeof si);
    printf("waitid: %d\n", waitid(P_PID, (id_t)pid, &si, WEXITED));
    printf("waitid: pid=%d code=%d status=%d signo=%d\n", si.si_pid == pid, si.si_code,
           si.si_status, si.si_signo);
    printf("no children left: %d\n", waitpid(-1, &st, WNOHANG) == -1);

    /* wait4 fills the resource usage; wait3 takes any child. */
    fflush(stdout);
    pid = fork();
    if (pid == 0)
        _exit(6);
    struct rusage ru;
    memset(&ru, 0xff, sizeof ru);
    printf("wait4: %d\n", wait4(pid, &st, 0, &ru) == pid);
    printf("wait4 usage sane: %d\n", ru.ru_utime.tv_usec >= 0 && ru.ru_utime.tv_usec < 1000000 &&
                                         ru.ru_stime.tv_sec >= 0 && ru.ru_stime.tv_sec < 100);
    report("wait4", st);
    fflush(stdout);
    pid = fork();
    if (pid == 0)
        _exit(8);
    printf("wait3: %d\n", wait3(&st, 0, NULL) == pid);
    report("wait3", st);
}

int main(void)
{
    atexit(on_exit_handler);
    test_streams();
    test_handlers();
    test_statuses();
    setenv("VELA_ROLE", "parent", 1);
    return 0;
}
