// execvpe and execvp: the PATH search.
//
// Each ':'-separated entry of PATH is tried in turn, an empty entry
// meaning the current directory.  A candidate that exists but may not be
// run (EACCES) is remembered while the later ones are tried, so the caller
// learns that something was found; a missing one (ENOENT, ENOTDIR) is
// passed over; any other failure ends the search.  A file the kernel does
// not know how to run (ENOEXEC) is taken as a shell script and given to
// /bin/sh, as the shells do.
#include "sysiface/process.h"
#include "runtime/syscall.h"
#include <errno.h>
#include <limits.h>
#include <unistd.h>

extern "C" char **__environ;
extern "C" char *getenv(const char *);

namespace vela {
namespace {

constexpr char kDefaultPath[] = "/usr/local/bin:/bin:/usr/bin";
constexpr size_t kNameMax = NAME_MAX + 1;   // a file name of 256 bytes or more
constexpr size_t kPathMax = PATH_MAX - 1;   // PATH is measured up to this
constexpr int kShellArgsMax = 4096;         // arguments passed to the shell fallback

size_t bounded_length(const char *s, size_t max)
{
    size_t n = 0;
    while (n < max && s[n])
        n++;
    return n;
}

// execve, and for ENOEXEC the shell on the same file: a negative error.
long exec_or_shell(const char *path, char *const argv[], char *const envp[])
{
    long r = sys(__NR_execve, path, argv, envp);
    if (r != -ENOEXEC)
        return r;
    int argc = 0;
    while (argv[argc] && argc < kShellArgsMax)
        argc++;
    if (argv[argc])
        return -E2BIG;
    const char *args[argc + 3];
    args[0] = "sh";
    args[1] = path;
    for (int i = 1; i <= argc; i++)
        args[i + 1] = argv[i];
    if (!argc)
        args[2] = nullptr;
    sys(__NR_execve, "/bin/sh", args, envp);
    return -ENOEXEC;
}

} // namespace

long exec_search(const char *file, char *const argv[], char *const envp[])
{
    if (!*file)
        return -ENOENT;
    if (__builtin_strchr(file, '/'))
        return exec_or_shell(file, argv, envp);
    const char *path = getenv("PATH");
    if (!path)
        path = kDefaultPath;
    size_t k = bounded_length(file, kNameMax);
    if (k >= kNameMax)
        return -ENAMETOOLONG;
    size_t l = bounded_length(path, kPathMax) + 1;
    char buf[l + k + 1];
    bool seen_eacces = false;
    for (const char *p = path;; p++) {
        const char *z = __builtin_strchr(p, ':');
        if (!z)
            z = p + __builtin_strlen(p);
        size_t n = (size_t)(z - p);
        if (n < l) {
            __builtin_memcpy(buf, p, n);
            size_t at = n;
            if (n)
                buf[at++] = '/';
            __builtin_memcpy(buf + at, file, k + 1);
            long r = exec_or_shell(buf, argv, envp);
            if (r == -EACCES)
                seen_eacces = true;
            else if (r != -ENOENT && r != -ENOTDIR)
                return r;
        }
        p = z;
        if (!*z)
            break;
    }
    return seen_eacces ? -EACCES : -ENOENT;
}

} // namespace vela

using namespace vela;

VELA_EXPORT int execvpe(const char *file, char *const argv[], char *const envp[])
{
    return (int)finish_syscall(exec_search(file, argv, envp));
}

VELA_EXPORT int execvp(const char *file, char *const argv[]) { return execvpe(file, argv, __environ); }
