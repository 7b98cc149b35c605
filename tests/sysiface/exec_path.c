/* The exec family: execvp's PATH search (empty entries, EACCES remembered,
 * ENOTDIR passed over, names with a slash, the shell fallback for a file
 * the kernel cannot run, name lengths), the argument gathering of execl,
 * execle and execlp, and fexecve.  The programs run are copies of this
 * test, which report how they were started (proc_child.h). */
#include "check.h"
#include "proc_child.h"
#include <errno.h>

enum { RAN = CHILD_STATUS, FAILED = 100 };  /* FAILED + errno */

static char top[64];

static const char *at(const char *sub)
{
    static char buf[4][128];
    static int i;
    char *b = buf[i++ % 4];
    snprintf(b, sizeof buf[0], "%s/%s", top, sub);
    return b;
}

struct search {
    const char *path;       /* NULL: unset */
    const char *cwd;        /* under top */
    const char *file;
    int want;               /* RAN, SCRIPT or FAILED + errno */
};

enum { SCRIPT = 7 };

static int run_search(void *p)
{
    const struct search *s = p;
    int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    if (chdir(at(s->cwd)))
        return 1;
    if (s->path)
        setenv("PATH", s->path, 1);
    else
        unsetenv("PATH");
    char *argv[] = {(char *)s->file, "--child", NULL};
    execvp(s->file, argv);
    return FAILED + errno;
}

static void test_search(void)
{
    char p[8][256];
    snprintf(p[0], sizeof p[0], "%s:%s", at("e"), at("b"));
    snprintf(p[1], sizeof p[1], "%s", at("a"));
    snprintf(p[2], sizeof p[2], "%s:%s", at("a"), at("e"));
    snprintf(p[3], sizeof p[3], "%s:%s", at("a"), at("b"));
    snprintf(p[4], sizeof p[4], "%s:", at("e"));
    snprintf(p[5], sizeof p[5], ":%s", at("e"));
    snprintf(p[6], sizeof p[6], "%s:%s", at("b/vela-prog"), at("b"));
    snprintf(p[7], sizeof p[7], "%s", at("s"));
    char long_name[257];
    memset(long_name, 'n', 256);
    long_name[256] = 0;
    char name255[256];
    memset(name255, 'n', 255);
    name255[255] = 0;
    int have_sh = access("/bin/sh", X_OK) == 0;
    const struct search cases[] = {
        {p[0], "e", "vela-prog", RAN},                  /* found in the second entry */
        {p[1], "e", "vela-prog", FAILED + EACCES},      /* found but not executable */
        {p[2], "e", "vela-prog", FAILED + EACCES},      /* EACCES outlives a later ENOENT */
        {p[3], "e", "vela-prog", RAN},                  /* and the search goes on */
        {p[4], "b", "vela-prog", RAN},                  /* trailing empty entry: cwd */
        {p[5], "b", "vela-prog", RAN},                  /* leading empty entry: cwd */
        {"", "b", "vela-prog", RAN},                    /* an empty PATH is the cwd */
        {p[4], "e", "vela-prog", FAILED + ENOENT},
        {p[6], "e", "vela-prog", RAN},                  /* ENOTDIR passed over */
        {p[7], "e", "sub/vela-prog", FAILED + ENOENT},  /* a slash: no search */
        {p[0], "s", "sub/vela-prog", RAN},              /* relative to the cwd */
        {p[0], "e", "", FAILED + ENOENT},
        {p[0], "e", long_name, FAILED + ENAMETOOLONG},
        {p[0], "e", name255, FAILED + ENOENT},
        {NULL, "e", "vela-no-such-program", FAILED + ENOENT},
        {p[3], "e", "vela-script", SCRIPT},             /* ENOEXEC: run by /bin/sh */
        {p[3], "e", "vela-bad-script", FAILED + EACCES},
    };
    for (size_t i = 0; i < sizeof cases / sizeof *cases; i++) {
        if (cases[i].want == SCRIPT && !have_sh)
            continue;
        CASE_AT(i);
        int st = in_child(run_search, (void *)&cases[i]);
        CHECK(WIFEXITED(st));
        CHECK_INT(WEXITSTATUS(st), cases[i].want);
    }
    CASE_AT(-1);
    if (!have_sh)
        printf("SKIP part: the ENOEXEC fallback needs /bin/sh, which this machine lacks\n");
}

/* Runs the variant `which` with stdout on a pipe; returns the report. */
static int exec_variant(void *p)
{
    int which = *(int *)p;
    const char *prog = at("b/vela-prog");
    char *env[] = {"VELA_CHILD=yes", child_loader_env(), NULL};
    char *argv[] = {"vela-prog", "--child", "x", "y", NULL};
    setenv("PATH", at("b"), 1);
    setenv("VELA_CHILD", "inherited", 1);
    switch (which) {
    case 0: execl(prog, "vela-prog", "--child", "x", "y", (char *)NULL); break;
    case 1: execle(prog, "vela-prog", "--child", "x", (char *)NULL, env); break;
    case 2: execlp("vela-prog", "vela-prog", "--child", (char *)NULL); break;
    case 3: execv(prog, argv); break;
    case 4: execvpe("vela-prog", argv, env); break;
    case 5: {
        int fd = open(prog, O_RDONLY);
        fexecve(fd, argv, env);
        break;
    }
    case 6: fexecve(99, argv, env); break;
    }
    return FAILED + errno;
}

static void test_variants(void)
{
    static const struct {
        const char *report;
        int status;
    } want[] = {
        {"args=2 x y env=inherited", RAN},
        {"args=1 x env=yes", RAN},
        {"args=0 env=inherited", RAN},
        {"args=2 x y env=inherited", RAN},
        {"args=2 x y env=yes", RAN},
        {"args=2 x y env=yes", RAN},
        {"", FAILED + EBADF},
    };
    for (int i = 0; i < (int)(sizeof want / sizeof *want); i++) {
        CASE_AT(i);
        int fds[2];
        CHECK_INT(pipe(fds), 0);
        fflush(NULL);
        pid_t pid = fork();
        if (pid == 0) {
            dup2(fds[1], 1);
            close(fds[0]);
            _exit(exec_variant(&i));
        }
        close(fds[1]);
        char buf[512];
        read_all(fds[0], buf, sizeof buf);
        close(fds[0]);
        int st;
        CHECK_INT(waitpid(pid, &st, 0), pid);
        CHECK(WIFEXITED(st));
        CHECK_INT(WEXITSTATUS(st), want[i].status);
        CHECK(!strncmp(buf, want[i].report, strlen(want[i].report)));
        if (*want[i].report)
            CHECK(buf[strlen(want[i].report)] == ' ');
    }
}

static void write_file(const char *path, const char *text, mode_t mode)
{
    int fd = open(path, O_WRONLY | O_CREAT | O_TRUNC, mode);
    CHECK(fd >= 0 && write(fd, text, strlen(text)) == (ssize_t)strlen(text));
    close(fd);
    chmod(path, mode);
}

int main(int argc, char **argv)
{
    child_dispatch(argc, argv);
    snprintf(top, sizeof top, "/tmp/vela-exec-%d", (int)getpid());
    const char *dirs[] = {"", "a", "b", "e", "s", "s/sub"};
    for (size_t i = 0; i < sizeof dirs / sizeof *dirs; i++)
        CHECK_INT(mkdir(at(dirs[i]), 0755), 0);
    CHECK_INT(copy_file(SELF, at("a/vela-prog"), 0644), 0);
    CHECK_INT(copy_file(SELF, at("b/vela-prog"), 0755), 0);
    CHECK_INT(copy_file(SELF, at("s/sub/vela-prog"), 0755), 0);
    write_file(at("b/vela-script"), "exit 7\n", 0755);
    write_file(at("a/vela-bad-script"), "exit 7\n", 0644);
    test_search();
    test_variants();
    const char *files[] = {"a/vela-prog", "b/vela-prog", "s/sub/vela-prog", "b/vela-script",
                           "a/vela-bad-script"};
    for (size_t i = 0; i < sizeof files / sizeof *files; i++)
        unlink(at(files[i]));
    for (size_t i = sizeof dirs / sizeof *dirs; i-- > 0;)
        rmdir(at(dirs[i]));
    return check_done();
}
