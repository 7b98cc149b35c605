#include "runtime/syscall.h"

extern "C" [[noreturn]] void abort();

namespace {

size_t length(const char *s)
{
    size_t n = 0;
    while (s[n])
        n++;
    return n;
}

} // namespace

// "Assertion failed: expr (file: function: line)", one line on standard
// error in a single write, then abort.
VELA_EXPORT [[noreturn]] void __assert_fail(const char *expr, const char *file, int line,
                                            const char *func)
{
    char num[12], *p = num + sizeof num;
    unsigned v = line < 0 ? -(unsigned)line : (unsigned)line;
    do
        *--p = (char)('0' + v % 10);
    while (v /= 10);
    if (line < 0)
        *--p = '-';
    const char *parts[] = {"Assertion failed: ", expr, " (", file, ": ", func, ": ", p, ")\n"};
    struct { const void *base; size_t len; } iov[9];
    for (int i = 0; i < 9; i++)
        iov[i] = {parts[i], i == 7 ? (size_t)(num + sizeof num - p) : length(parts[i])};
    vela::sys(__NR_writev, 2, iov, 9);
    abort();
}
