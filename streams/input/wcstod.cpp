// wcstof, wcstod, wcstold, the _l and __wcsto*_internal forms.
#include "streams/input/wide_source.h"

#if VELA_HAVE_WCHAR

struct __locale_struct;

namespace vela {
namespace {

double wide_to_float(const wchar_t *s, wchar_t **end, int format)
{
    WideSource ws;
    const wchar_t *t = make_wide_source(&ws, s);
    double y = scan_float(&ws.f, format, 1);
    if (end) {
        long long n = scan_consumed(&ws.f);
        *end = (wchar_t *)(n ? t + n : s);
    }
    return y;
}

} // namespace
} // namespace vela

using vela::wide_to_float;
using locale_t_ = struct __locale_struct *;

VELA_EXPORT float wcstof(const wchar_t *__restrict s, wchar_t **__restrict end)
{
    return (float)wide_to_float(s, end, vela::kFloatFormat);
}
VELA_EXPORT double wcstod(const wchar_t *__restrict s, wchar_t **__restrict end)
{
    return wide_to_float(s, end, vela::kDoubleFormat);
}
// long double has the format of double on this target.
VELA_EXPORT long double wcstold(const wchar_t *__restrict s, wchar_t **__restrict end)
{
    return wide_to_float(s, end, vela::kLongDoubleFormat);
}

VELA_EXPORT float wcstof_l(const wchar_t *__restrict s, wchar_t **__restrict end, locale_t_)
{
    return (float)wide_to_float(s, end, vela::kFloatFormat);
}
VELA_EXPORT double wcstod_l(const wchar_t *__restrict s, wchar_t **__restrict end, locale_t_)
{
    return wide_to_float(s, end, vela::kDoubleFormat);
}
VELA_EXPORT long double wcstold_l(const wchar_t *__restrict s, wchar_t **__restrict end, locale_t_)
{
    return wide_to_float(s, end, vela::kLongDoubleFormat);
}

VELA_EXPORT float __wcstof_internal(const wchar_t *__restrict s, wchar_t **__restrict end, int)
{
    return (float)wide_to_float(s, end, vela::kFloatFormat);
}
VELA_EXPORT double __wcstod_internal(const wchar_t *__restrict s, wchar_t **__restrict end, int)
{
    return wide_to_float(s, end, vela::kDoubleFormat);
}
VELA_EXPORT long double __wcstold_internal(const wchar_t *__restrict s, wchar_t **__restrict end, int)
{
    return wide_to_float(s, end, vela::kLongDoubleFormat);
}

#endif // VELA_HAVE_WCHAR
