// strtol, strtoul, strtoll, strtoull, strtoimax, strtoumax, their _l forms
// and the __strto*_internal names other libraries' headers expand to.
#include "streams/input/scan.h"
#include <stdlib.h>
#include <inttypes.h>

struct __locale_struct;

namespace vela {
namespace {

// The integer scanner on the string s, in strtol's partial-match mode.
inline unsigned long long string_to_integer(const char *s, char **end, int base, unsigned long long lim)
{
    size_t n;
    unsigned long long y = scan_integer_string(s, (unsigned)base, lim, &n);
    if (end)
        *end = (char *)s + n;
    return y;
}

} // namespace
} // namespace vela

using vela::string_to_integer;
using locale_t_ = struct __locale_struct *;

VELA_EXPORT long strtol(const char *__restrict s, char **__restrict end, int base)
{
    return (long)string_to_integer(s, end, base, vela::kLimitS32);
}
VELA_EXPORT unsigned long strtoul(const char *__restrict s, char **__restrict end, int base)
{
    return (unsigned long)string_to_integer(s, end, base, vela::kLimitU32);
}
VELA_EXPORT long long strtoll(const char *__restrict s, char **__restrict end, int base)
{
    return (long long)string_to_integer(s, end, base, vela::kLimitS64);
}
VELA_EXPORT unsigned long long strtoull(const char *__restrict s, char **__restrict end, int base)
{
    return string_to_integer(s, end, base, vela::kLimitU64);
}

// intmax_t is long long on this target.
VELA_ALIAS(strtoll, strtoimax);
VELA_ALIAS(strtoull, strtoumax);

// The locale does not change number syntax: the radix character is always
// '.' and there is no digit grouping.
VELA_EXPORT long strtol_l(const char *__restrict s, char **__restrict end, int base, locale_t_)
{
    return (long)string_to_integer(s, end, base, vela::kLimitS32);
}
VELA_EXPORT unsigned long strtoul_l(const char *__restrict s, char **__restrict end, int base, locale_t_)
{
    return (unsigned long)string_to_integer(s, end, base, vela::kLimitU32);
}
VELA_EXPORT long long strtoll_l(const char *__restrict s, char **__restrict end, int base, locale_t_)
{
    return (long long)string_to_integer(s, end, base, vela::kLimitS64);
}
VELA_EXPORT unsigned long long strtoull_l(const char *__restrict s, char **__restrict end, int base, locale_t_)
{
    return string_to_integer(s, end, base, vela::kLimitU64);
}

// The fourth argument of the _internal forms asks for digit grouping,
// which the C locale does not have: like the _l forms, these take the
// extra argument and ignore it.
VELA_EXPORT long __strtol_internal(const char *__restrict s, char **__restrict end, int base, int)
{
    return (long)string_to_integer(s, end, base, vela::kLimitS32);
}
VELA_EXPORT unsigned long __strtoul_internal(const char *__restrict s, char **__restrict end, int base, int)
{
    return (unsigned long)string_to_integer(s, end, base, vela::kLimitU32);
}
VELA_EXPORT long long __strtoll_internal(const char *__restrict s, char **__restrict end, int base, int)
{
    return (long long)string_to_integer(s, end, base, vela::kLimitS64);
}
VELA_EXPORT unsigned long long __strtoull_internal(const char *__restrict s, char **__restrict end, int base, int)
{
    return string_to_integer(s, end, base, vela::kLimitU64);
}
