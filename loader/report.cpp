// The loader's messages: a small formatter (the loader runs before, and
// independently of, the stream layer) and the error reporter.

#include "loader/dso.h"
#include "runtime/syscall.h"
#include "runtime/strerror.h"
#include <errno.h>

namespace vela {
namespace {

constexpr size_t kMessageBuffer = 1024;

struct Out {
    char *buf;
    size_t size, n;
    void put(char c)
    {
        if (n + 1 < size)
            buf[n] = c;
        n++;
    }
    void puts(const char *s, size_t max = (size_t)-1)
    {
        for (size_t i = 0; i < max && s[i]; i++)
            put(s[i]);
    }
    void number(unsigned long v, unsigned radix)
    {
        char d[12];
        int k = 0;
        do
            d[k++] = "0123456789abcdef"[v % radix];
        while (v /= radix);
        while (k)
            put(d[--k]);
    }
};

void write_all(int fd, const char *s, size_t n)
{
    while (n) {
        long r = sys(__NR_write, fd, s, n);
        if (r == -EINTR)
            continue;
        if (is_error(r) || !r)
            return;
        s += r;
        n -= r;
    }
}

} // namespace

// %s, %.*s, %d, %u, %zu, %p, %m and %%: what the loader's messages use.
// Returns the length the whole message needs.
size_t format_message(char *buf, size_t size, const char *fmt, __builtin_va_list ap)
{
    int saved_errno = errno;
    Out o{buf, size, 0};
    for (const char *f = fmt; *f; f++) {
        if (*f != '%') {
            o.put(*f);
            continue;
        }
        f++;
        size_t precision = (size_t)-1;
        if (f[0] == '.' && f[1] == '*') {
            precision = (size_t)__builtin_va_arg(ap, int);
            f += 2;
        }
        if (*f == 'z')
            f++;
        switch (*f) {
        case 's': {
            const char *s = __builtin_va_arg(ap, const char *);
            o.puts(s ? s : "(null)", precision);
            break;
        }
        case 'd': {
            int v = __builtin_va_arg(ap, int);
            if (v < 0)
                o.put('-');
            o.number(v < 0 ? -(unsigned long)v : (unsigned long)v, 10);
            break;
        }
        case 'u':
            o.number(__builtin_va_arg(ap, unsigned long), 10);
            break;
        case 'p':
            o.puts("0x");
            o.number((uintptr_t)__builtin_va_arg(ap, void *), 16);
            break;
        case 'm':
            o.puts(error_text(saved_errno));
            break;
        case '%':
            o.put('%');
            break;
        default:
            o.put('%');
            if (!*f)
                f--;
            else
                o.put(*f);
        }
    }
    if (size)
        buf[o.n < size ? o.n : size - 1] = 0;
    return o.n;
}

void print_to(int fd, const char *fmt, ...)
{
    char buf[kMessageBuffer];
    __builtin_va_list ap;
    __builtin_va_start(ap, fmt);
    size_t n = format_message(buf, sizeof buf, fmt, ap);
    __builtin_va_end(ap);
    write_all(fd, buf, n < sizeof buf ? n : sizeof buf - 1);
}

// Start-up errors are printed and loading goes on, so that one run shows
// every missing library and symbol; the loader exits with 127 once all
// modules are relocated.  At run time they make dlopen fail.  Before
// stage 3 nothing can be printed (and nothing should fail).
void report(const char *fmt, ...)
{
    __builtin_va_list ap;
    __builtin_va_start(ap, fmt);
    if (ld.runtime) {
        // Within dlopen the first error is the reason; what follows from
        // it is not reported over it.
        if (!ld.open_failed && set_dlerror)
            set_dlerror(fmt, ap);
        ld.open_failed = 1;
    } else if (ld.reporting) {
        char buf[kMessageBuffer];
        size_t n = format_message(buf, sizeof buf - 1, fmt, ap);
        if (n > sizeof buf - 2)
            n = sizeof buf - 2;
        buf[n++] = '\n';
        write_all(2, buf, n);
        ld.startup_failed = 1;
    } else {
        ld.startup_failed = 1;
    }
    __builtin_va_end(ap);
}

} // namespace vela
