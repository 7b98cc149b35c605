/* posix_spawn and posix_spawnp: each file action and attribute, seen from
 * the child (a copy of this test that reports what it inherited,
 * proc_child.h), and failures of a file action, of the set-up or of the
 * exec reported as the spawn's result with no child left behind.
 *
 * vela-test: cflags=-fno-builtin
 */
#include "check.h"
#include "proc_child.h"
#include <errno.h>
#include <spawn.h>

/* The scratch directory, named in main before any test runs; each test removes the files it puts
   there. */
static char top[64];
/* main fills the first two slots; the third stays null and ends the list. */
static char *child_env[3];

/* Adds one test's file actions; the second argument is that test's own data, such as a path or a
   pointer to a descriptor. */
typedef void (*extra_fn)(posix_spawn_file_actions_t *, void *);

/* Spawns `path` with stdout on a pipe, after the actions `extra` adds;
 * the spawn's result, and on success the child's report and status. */
static int spawn_run(int search, const char *path, extra_fn extra, void *ctx,
                     const posix_spawnattr_t *attr, char *out, size_t size, int *status)
{
    int p[2];
    CHECK_INT(pipe(p), 0);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    /* Actions run in the order they were added, so whatever `extra` adds finds stdout already on
       the pipe and can replace or close it. */
    CHECK_INT(posix_spawn_file_actions_adddup2(&fa, p[1], 1), 0);
    CHECK_INT(posix_spawn_file_actions_addclose(&fa, p[0]), 0);
    if (extra)
        extra(&fa, ctx);
    char *argv[] = {"vela-prog", "--child", "a", NULL};
    pid_t pid = -1;
    int r = (search ? posix_spawnp : posix_spawn)(&pid, path, &fa, attr, argv, child_env);
    posix_spawn_file_actions_destroy(&fa);
    /* The reader sees end of file only once every write end is closed, so the parent's copy must
       go before the read. */
    close(p[1]);
    *out = 0;
    /* After a failure there is no child to wait for: the output stays empty and *status is not
       written. */
    if (r == 0) {
        /* Read before waiting: a child blocked on a full pipe would never exit. */
        read_all(p[0], out, size);
        CHECK_INT(waitpid(pid, status, 0), pid);
    }
    close(p[0]);
    return r;
}

/* The report's field NAME=..., up to the next space. */
static const char *field(const char *report, const char *name)
{
    /* Shared by all calls, so a result must be used before the next call overwrites it. "env=" on
       a report holding "env=spawned " gives "spawned"; a value over 63 characters is cut. */
    static char buf[64];
    const char *f = strstr(report, name);
    if (!f)
        return "(missing)";
    f += strlen(name);
    size_t n = strcspn(f, " \n");
    snprintf(buf, sizeof buf, "%.*s", (int)n, f);
    return buf;
}

/* Opens straight onto descriptor 1, replacing the pipe that spawn_run put there. */
static void add_open(posix_spawn_file_actions_t *fa, void *path)
{
    CHECK_INT(posix_spawn_file_actions_addopen(fa, 1, path, O_WRONLY | O_CREAT | O_TRUNC, 0600), 0);
}
/* Undoes the redirection, so the child starts with no stdout at all. */
static void add_close_out(posix_spawn_file_actions_t *fa, void *ctx)
{
    (void)ctx;
    CHECK_INT(posix_spawn_file_actions_addclose(fa, 1), 0);
}
static void add_chdir(posix_spawn_file_actions_t *fa, void *path)
{
    CHECK_INT(posix_spawn_file_actions_addchdir_np(fa, path), 0);
}
/* The descriptor is read when the action is added, not when the child runs. */
static void add_fchdir(posix_spawn_file_actions_t *fa, void *fd)
{
    CHECK_INT(posix_spawn_file_actions_addfchdir_np(fa, *(int *)fd), 0);
}
static void add_dup_self(posix_spawn_file_actions_t *fa, void *ctx)
{
    (void)ctx;
    CHECK_INT(posix_spawn_file_actions_adddup2(fa, 1, 1), 0);  /* clears FD_CLOEXEC */
}

static void test_actions(void)
{
    char out[512];
    int st = -1;
    CHECK_INT(spawn_run(0, SELF, NULL, NULL, NULL, out, sizeof out, &st), 0);
    /* A normal exit puts the exit code in the second byte of the wait status, so this also rules
       out death by a signal. */
    CHECK_INT(st, CHILD_STATUS << 8);
    /* The 21 characters cover the one argument after --child and the value from child_env, showing
       that both argv and the environment arrived. */
    CHECK(!strncmp(out, "args=1 a env=spawned ", 21));

    char file[96];
    snprintf(file, sizeof file, "%s/out", top);
    CHECK_INT(spawn_run(0, SELF, add_open, file, NULL, out, sizeof out, &st), 0);
    CHECK_STR(out, "");      /* stdout went to the file instead */
    /* The report must be the same one the pipe carried in the first case. */
    int fd = open(file, O_RDONLY);
    read_all(fd, out, sizeof out);
    close(fd);
    CHECK(!strncmp(out, "args=1 a env=spawned ", 21));
    unlink(file);

    CHECK_INT(spawn_run(0, SELF, add_close_out, NULL, NULL, out, sizeof out, &st), 0);
    CHECK_STR(out, "");
    /* Shows that the child did run, as an empty report alone could also come from one that failed. */
    CHECK_INT(st, CHILD_STATUS << 8);

    CHECK_INT(spawn_run(0, SELF, add_chdir, top, NULL, out, sizeof out, &st), 0);
    /* The report gives only the last part of the directory: for /tmp/vela-spawn-42 the expected
       text is vela-spawn-42. */
    CHECK_STR(field(out, "cwd="), top + 5);      /* past "/tmp/" */
    fd = open(top, O_RDONLY | O_DIRECTORY);
    CHECK_INT(spawn_run(0, SELF, add_fchdir, &fd, NULL, out, sizeof out, &st), 0);
    CHECK_STR(field(out, "cwd="), top + 5);
    close(fd);
    CHECK_INT(spawn_run(0, SELF, add_dup_self, NULL, NULL, out, sizeof out, &st), 0);
    /* field stops at the space, so "args=1 a" gives "1". Any report at all shows that stdout
       outlived the dup onto itself. */
    CHECK_STR(field(out, "args="), "1");
}

static void on_usr1(int sig) { (void)sig; }

static void test_attributes(void)
{
    char out[512];
    int st;
    struct sigaction sa;
    memset(&sa, 0, sizeof sa);
    sa.sa_handler = on_usr1;
    sigaction(SIGUSR1, &sa, NULL);     /* a handler: the child gets SIG_DFL */
    signal(SIGUSR2, SIG_IGN);          /* ignored: kept unless SETSIGDEF */
    signal(SIGPIPE, SIG_IGN);
    sigset_t usr1, none;
    sigemptyset(&usr1);
    sigaddset(&usr1, SIGUSR1);
    sigemptyset(&none);
    sigset_t usr2 = none;
    sigaddset(&usr2, SIGUSR2);
    /* Blocking SIGUSR1 in the parent tells an inherited mask from one set by the attribute: the
       first case expects it blocked, the second, with an empty mask, does not. */
    sigprocmask(SIG_BLOCK, &usr1, NULL);

    static const struct {
        short flags;
        int mask_usr1, def_usr2;
        const char *usr1_blocked, *usr1, *usr2, *pgrp, *sid;
    } cases[] = {
        {0, 0, 0, "1", "D", "I", "0", "0"},                  /* inherited mask */
        {POSIX_SPAWN_SETSIGMASK, 0, 0, "0", "D", "I", "0", "0"},
        {POSIX_SPAWN_SETSIGMASK, 1, 0, "1", "D", "I", "0", "0"},
        {POSIX_SPAWN_SETSIGDEF, 0, 1, "1", "D", "D", "0", "0"},
        {POSIX_SPAWN_SETPGROUP, 0, 0, "1", "D", "I", "1", "0"},
        {POSIX_SPAWN_SETSID, 0, 0, "1", "D", "I", "1", "1"},
        {POSIX_SPAWN_RESETIDS, 0, 0, "1", "D", "I", "0", "0"},
    };
    for (size_t i = 0; i < sizeof cases / sizeof *cases; i++) {
        CASE_AT(i);
        posix_spawnattr_t a;
        CHECK_INT(posix_spawnattr_init(&a), 0);
        CHECK_INT(posix_spawnattr_setflags(&a, cases[i].flags), 0);
        /* The mask, default set and process group are stored in every case, but take effect only
           with their flag. The first row stores an empty mask and still expects SIGUSR1 blocked. */
        CHECK_INT(posix_spawnattr_setsigmask(&a, cases[i].mask_usr1 ? &usr1 : &none), 0);
        CHECK_INT(posix_spawnattr_setsigdefault(&a, cases[i].def_usr2 ? &usr2 : &none), 0);
        /* Group 0 asks for a new group led by the child, so only the SETPGROUP row relies on it.
           The SETSID row also expects pgrp 1, since a new session brings a new group. */
        CHECK_INT(posix_spawnattr_setpgroup(&a, 0), 0);
        CHECK_INT(spawn_run(0, SELF, NULL, NULL, &a, out, sizeof out, &st), 0);
        CHECK_INT(st, CHILD_STATUS << 8);
        CHECK_STR(field(out, "usr1-blocked="), cases[i].usr1_blocked);
        CHECK_STR(field(out, "usr1="), cases[i].usr1);
        CHECK_STR(field(out, "usr2="), cases[i].usr2);
        /* SIGPIPE is ignored in the parent and is in none of the default sets, so it must stay
           ignored in every row. */
        CHECK_STR(field(out, "pipe="), "I");
        CHECK_STR(field(out, "pgrp="), cases[i].pgrp);
        CHECK_STR(field(out, "sid="), cases[i].sid);
        posix_spawnattr_destroy(&a);
    }
    CASE_AT(-1);
    /* Restores the parent's mask and actions, which later spawns would otherwise inherit. */
    sigprocmask(SIG_UNBLOCK, &usr1, NULL);
    signal(SIGUSR1, SIG_DFL);
    signal(SIGUSR2, SIG_DFL);

    /* The object itself. */
    posix_spawnattr_t a;
    posix_spawnattr_init(&a);
    /* A refused value must leave the stored flags alone, so they still read as 0 below. */
    CHECK_INT(posix_spawnattr_setflags(&a, 256), EINVAL);
    /* Starts at -1 so that a 0 can only have come from the getter. */
    short flags = -1;
    CHECK_INT(posix_spawnattr_getflags(&a, &flags), 0);
    CHECK_INT(flags, 0);
    CHECK_INT(posix_spawnattr_setpgroup(&a, 1234), 0);
    pid_t pg = 0;
    posix_spawnattr_getpgroup(&a, &pg);
    CHECK_INT(pg, 1234);
    sigset_t got;
    /* The two sets hold different signals, so a getter that returned the wrong one would be
       caught. */
    posix_spawnattr_setsigmask(&a, &usr1);
    posix_spawnattr_getsigmask(&a, &got);
    CHECK(sigismember(&got, SIGUSR1) && !sigismember(&got, SIGUSR2));
    posix_spawnattr_setsigdefault(&a, &usr2);
    posix_spawnattr_getsigdefault(&a, &got);
    CHECK(sigismember(&got, SIGUSR2) && !sigismember(&got, SIGUSR1));
}

/* Failures: the spawn's result, errno untouched, and no child left. */
static void add_missing_open(posix_spawn_file_actions_t *fa, void *ctx)
{
    (void)ctx;
    /* Fails in the child after the dup and close have already been done, and the error must still
       reach the parent. */
    CHECK_INT(posix_spawn_file_actions_addopen(fa, 5, "/nonexistent/file", O_RDONLY, 0), 0);
}
/* Expects EBADF: the spawn's own error pipe must not be usable as a source by the caller's
   actions. */
static void add_dup_pipe(posix_spawn_file_actions_t *fa, void *pipe_fd)
{
    CHECK_INT(posix_spawn_file_actions_adddup2(fa, *(int *)pipe_fd, 7), 0);
}
static void add_missing_dir(posix_spawn_file_actions_t *fa, void *ctx)
{
    (void)ctx;
    CHECK_INT(posix_spawn_file_actions_addchdir_np(fa, "/nonexistent"), 0);
}

static void test_failures(void)
{
    char out[64], noexec[96];
    int st;
    snprintf(noexec, sizeof noexec, "%s/noexec", top);
    /* A whole program without an execute bit. Even root is refused, so the result is EACCES for
       any user. */
    CHECK_INT(copy_file(SELF, noexec, 0644), 0);

    /* The spawn's own pipe takes the two lowest free descriptors after the
     * test's pipe: the write end is the higher one. */
    int probe[4];
    CHECK_INT(pipe(probe), 0);
    CHECK_INT(pipe(probe + 2), 0);
    int spawn_pipe_write = probe[3];
    for (int i = 0; i < 4; i++)
        close(probe[i]);

    static const struct {
        const char *path;
        extra_fn extra;
        int want;
    } cases[] = {
        {"/nonexistent/program", NULL, ENOENT},
        {NULL, NULL, EACCES},                         /* noexec */
        {SELF, add_missing_open, ENOENT},             /* half-way through the list */
        {SELF, add_dup_pipe, EBADF},                  /* the internal pipe as source */
        {SELF, add_missing_dir, ENOENT},
    };
    for (size_t i = 0; i < sizeof cases / sizeof *cases; i++) {
        CASE_AT(i);
        /* An arbitrary mark: the error is the function's result, and errno must keep this value. */
        errno = 1234;
        int r = spawn_run(0, cases[i].path ? cases[i].path : noexec, cases[i].extra,
                          &spawn_pipe_write, NULL, out, sizeof out, &st);
        CHECK_INT(r, cases[i].want);
        CHECK_INT(errno, 1234);
        /* -1 with ECHILD means no child exists, not even an unreaped one; 0 would mean that one is
           still running. */
        CHECK_INT(waitpid(-1, &st, WNOHANG), -1);
        CHECK_INT(errno, ECHILD);
    }
    CASE_AT(-1);
    unlink(noexec);

    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    /* Negative descriptors are refused when the action is added, without any spawn. For dup2, the
       source and the target are each tried. */
    CHECK_INT(posix_spawn_file_actions_addclose(&fa, -1), EBADF);
    CHECK_INT(posix_spawn_file_actions_adddup2(&fa, -1, 1), EBADF);
    CHECK_INT(posix_spawn_file_actions_adddup2(&fa, 1, -1), EBADF);
    CHECK_INT(posix_spawn_file_actions_addopen(&fa, -1, "x", O_RDONLY, 0), EBADF);
    CHECK_INT(posix_spawn_file_actions_addfchdir_np(&fa, -1), EBADF);
    posix_spawn_file_actions_destroy(&fa);
}

static void test_search(void)
{
    char out[512], prog[96];
    int st;
    snprintf(prog, sizeof prog, "%s/vela-prog", top);
    CHECK_INT(copy_file(SELF, prog, 0755), 0);
    char path[128];
    /* The first directory does not exist, so the search has to go on past a failed entry to find
       the program in the second. */
    snprintf(path, sizeof path, "/nonexistent:%s", top);
    /* Set in the parent, as posix_spawnp searches the caller's PATH and not the environment given
       to the child. */
    setenv("PATH", path, 1);
    CHECK_INT(spawn_run(1, "vela-prog", NULL, NULL, NULL, out, sizeof out, &st), 0);
    CHECK_INT(st, CHILD_STATUS << 8);
    CHECK_STR(field(out, "env="), "spawned");
    CHECK_INT(spawn_run(1, "vela-no-such-prog", NULL, NULL, NULL, out, sizeof out, &st), ENOENT);
    /* Without the search, a name with no slash is taken relative to the current directory, so the
       copy on PATH is not found. */
    CHECK_INT(spawn_run(0, "vela-prog", NULL, NULL, NULL, out, sizeof out, &st), ENOENT);
    unlink(prog);
}

int main(int argc, char **argv)
{
    /* Must come first: the spawned program is this same binary, and a child that went past this
       point would run the tests and spawn again. */
    child_dispatch(argc, argv);
    child_env[0] = "VELA_CHILD=spawned";
    child_env[1] = child_loader_env();
    snprintf(top, sizeof top, "/tmp/vela-spawn-%d", (int)getpid());
    CHECK_INT(mkdir(top, 0755), 0);
    test_actions();
    test_attributes();
    test_failures();
    test_search();
    /* Succeeds only if the tests have removed everything they created there. */
    rmdir(top);
    return check_done();
}
