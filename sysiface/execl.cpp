// execl, execle and execlp: the variable arguments, up to the null
// pointer, gathered into an array on the stack.
#include "runtime/base.h"
#include <stdarg.h>
#include <unistd.h>

extern "C" char **__environ;

namespace {

// The number of arguments after arg0 up to and including the null one.
int count_args(va_list ap)
{
    int n = 0;
    while (va_arg(ap, const char *))
        n++;
    // For execl(p, "a", "b", NULL) the loop counts 1, for "b", and the result is 2.
    return n + 1;
}

void fill_args(const char **argv, const char *arg0, int n, va_list ap)
{
    argv[0] = arg0;
    // The bound is inclusive: argv[n] receives the null pointer that ends the array, so argv needs
    // n + 1 slots.
    for (int i = 1; i <= n; i++)
        argv[i] = va_arg(ap, const char *);
}

} // namespace

// A macro because the array must live in the frame that makes the exec call, and va_start works
// only inside the variadic function itself. The list is walked twice, to size the array and then
// to fill it, so it is restarted in between. The call slot runs before va_end, while ap can still
// be read.
#define VELA_GATHER(last, call)                                                                    \
    va_list ap;                                                                                    \
    va_start(ap, last);                                                                            \
    int n = count_args(ap);                                                                        \
    va_end(ap);                                                                                    \
    const char *argv[n + 1];                                                                       \
    va_start(ap, last);                                                                            \
    fill_args(argv, arg0, n, ap);                                                                  \
    call;                                                                                          \
    va_end(ap);

VELA_EXPORT int execl(const char *path, const char *arg0, ...)
{
    // Nothing after the null pointer is wanted here, so the slot is an empty expression.
    VELA_GATHER(arg0, (void)0)
    return execve(path, (char *const *)argv, __environ);
}

VELA_EXPORT int execlp(const char *file, const char *arg0, ...)
{
    VELA_GATHER(arg0, (void)0)
    return execvp(file, (char *const *)argv);
}

VELA_EXPORT int execle(const char *path, const char *arg0, ...)
{
    // envp follows the null pointer, so it can be read only after fill_args has consumed that
    // null.
    VELA_GATHER(arg0, char *const *envp = va_arg(ap, char *const *))
    return execve(path, (char *const *)argv, envp);
}
