// asprintf, vasprintf: formatted output to a string from malloc.
#include "streams/output/printf.h"
#include <stdlib.h>

namespace vela {
namespace {

// Measures on a copy of the argument list, allocates with the public
// malloc (the caller frees it), then formats for real.
int allocating_printf(char **ps, const char *fmt, va_list ap)
{
    va_list copy;
    va_copy(copy, ap);
    int n = string_printf(nullptr, 0, fmt, copy);
    va_end(copy);
    *ps = nullptr;
    if (n < 0)
        return -1;
    char *s = (char *)malloc((size_t)n + 1);
    if (!s)
        return -1;
    n = string_printf(s, (size_t)n + 1, fmt, ap);
    if (n < 0) {
        free(s);
        return -1;
    }
    *ps = s;
    return n;
}

} // namespace
} // namespace vela

VELA_EXPORT int vasprintf(char **ps, const char *fmt, va_list ap)
{
    return vela::allocating_printf(ps, fmt, ap);
}

VELA_EXPORT int asprintf(char **ps, const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    int r = vela::allocating_printf(ps, fmt, ap);
    va_end(ap);
    return r;
}
