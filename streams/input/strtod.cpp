// strtof, strtod, strtold, their _l forms and the __strto*_internal names.
#include "streams/input/scan.h"
#include <stdlib.h>

struct __locale_struct;

namespace vela {
namespace {

inline double string_to_float(const char *s, char **end, int format)
{
    size_t n;
    double y = scan_float_string(s, format, &n);
    if (end)
        *end = (char *)s + n;
    return y;
}

} // namespace
} // namespace vela

using vela::string_to_float;
using locale_t_ = struct __locale_struct *;

VELA_EXPORT float strtof(const char *__restrict s, char **__restrict end)
{
    return (float)string_to_float(s, end, vela::kFloatFormat);
}
VELA_EXPORT double strtod(const char *__restrict s, char **__restrict end)
{
    return string_to_float(s, end, vela::kDoubleFormat);
}
// long double has the format of double on this target.
VELA_EXPORT long double strtold(const char *__restrict s, char **__restrict end)
{
    return string_to_float(s, end, vela::kLongDoubleFormat);
}

VELA_EXPORT float strtof_l(const char *__restrict s, char **__restrict end, locale_t_)
{
    return (float)string_to_float(s, end, vela::kFloatFormat);
}
VELA_EXPORT double strtod_l(const char *__restrict s, char **__restrict end, locale_t_)
{
    return string_to_float(s, end, vela::kDoubleFormat);
}
VELA_EXPORT long double strtold_l(const char *__restrict s, char **__restrict end, locale_t_)
{
    return string_to_float(s, end, vela::kLongDoubleFormat);
}

// The int argument asks for digit grouping, which the C locale lacks.
VELA_EXPORT float __strtof_internal(const char *__restrict s, char **__restrict end, int)
{
    return (float)string_to_float(s, end, vela::kFloatFormat);
}
VELA_EXPORT double __strtod_internal(const char *__restrict s, char **__restrict end, int)
{
    return string_to_float(s, end, vela::kDoubleFormat);
}
VELA_EXPORT long double __strtold_internal(const char *__restrict s, char **__restrict end, int)
{
    return string_to_float(s, end, vela::kLongDoubleFormat);
}
