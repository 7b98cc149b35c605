// wcstol, wcstoul, wcstoll, wcstoull, wcstoimax, wcstoumax, the _l and
// __wcsto*_internal forms.
#include "streams/input/wide_source.h"
#include <inttypes.h>

#if VELA_HAVE_WCHAR

struct __locale_struct;

namespace vela {
namespace {

unsigned long long wide_to_integer(const wchar_t *s, wchar_t **end, int base, unsigned long long lim)
{
    WideSource ws;
    const wchar_t *t = make_wide_source(&ws, s);
    unsigned long long y = scan_integer(&ws.f, (unsigned)base, 1, lim);
    if (end) {
        long long n = scan_consumed(&ws.f);
        *end = (wchar_t *)(n ? t + n : s);
    }
    return y;
}

} // namespace
} // namespace vela

using vela::wide_to_integer;
using locale_t_ = struct __locale_struct *;

VELA_EXPORT long wcstol(const wchar_t *__restrict s, wchar_t **__restrict end, int base)
{
    return (long)wide_to_integer(s, end, base, vela::kLimitS32);
}
VELA_EXPORT unsigned long wcstoul(const wchar_t *__restrict s, wchar_t **__restrict end, int base)
{
    return (unsigned long)wide_to_integer(s, end, base, vela::kLimitU32);
}
VELA_EXPORT long long wcstoll(const wchar_t *__restrict s, wchar_t **__restrict end, int base)
{
    return (long long)wide_to_integer(s, end, base, vela::kLimitS64);
}
VELA_EXPORT unsigned long long wcstoull(const wchar_t *__restrict s, wchar_t **__restrict end, int base)
{
    return wide_to_integer(s, end, base, vela::kLimitU64);
}
VELA_ALIAS(wcstoll, wcstoimax);
VELA_ALIAS(wcstoull, wcstoumax);

VELA_EXPORT long wcstol_l(const wchar_t *__restrict s, wchar_t **__restrict end, int base, locale_t_)
{
    return (long)wide_to_integer(s, end, base, vela::kLimitS32);
}
VELA_EXPORT unsigned long wcstoul_l(const wchar_t *__restrict s, wchar_t **__restrict end, int base, locale_t_)
{
    return (unsigned long)wide_to_integer(s, end, base, vela::kLimitU32);
}
VELA_EXPORT long long wcstoll_l(const wchar_t *__restrict s, wchar_t **__restrict end, int base, locale_t_)
{
    return (long long)wide_to_integer(s, end, base, vela::kLimitS64);
}
VELA_EXPORT unsigned long long wcstoull_l(const wchar_t *__restrict s, wchar_t **__restrict end, int base, locale_t_)
{
    return wide_to_integer(s, end, base, vela::kLimitU64);
}

VELA_EXPORT long __wcstol_internal(const wchar_t *__restrict s, wchar_t **__restrict end, int base, int)
{
    return (long)wide_to_integer(s, end, base, vela::kLimitS32);
}
VELA_EXPORT unsigned long __wcstoul_internal(const wchar_t *__restrict s, wchar_t **__restrict end, int base, int)
{
    return (unsigned long)wide_to_integer(s, end, base, vela::kLimitU32);
}
VELA_EXPORT long long __wcstoll_internal(const wchar_t *__restrict s, wchar_t **__restrict end, int base, int)
{
    return (long long)wide_to_integer(s, end, base, vela::kLimitS64);
}
VELA_EXPORT unsigned long long __wcstoull_internal(const wchar_t *__restrict s, wchar_t **__restrict end, int base, int)
{
    return wide_to_integer(s, end, base, vela::kLimitU64);
}

#endif // VELA_HAVE_WCHAR
