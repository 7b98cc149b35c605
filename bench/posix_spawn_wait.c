/* posix_spawn this program again (it exits at once when given an
 * argument) and wait for it, 50 times. */
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

int main(int argc, char **argv)
{
    if (argc > 1)
        _exit(0);
    (void)argv;
    int failures = 0;
    char *args[] = {"self", "--exit", NULL};
    for (int i = 0; i < 50; i++) {
        pid_t pid;
        int st;
        if (posix_spawn(&pid, "/proc/self/exe", NULL, NULL, args, environ) ||
            waitpid(pid, &st, 0) != pid || st != 0)
            failures++;
    }
    return failures != 0;
}
