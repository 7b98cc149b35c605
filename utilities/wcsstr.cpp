// wcsstr and wcswcs: two-way search over wide strings, the haystack's end
// found as far as needed.
#include "utilities/two_way.h"
#include <wchar.h>

VELA_EXPORT wchar_t *wcsstr(const wchar_t *__restrict h, const wchar_t *__restrict n)
{
    if (!n[0])
        return (wchar_t *)h;
    if (!h[0])
        return nullptr;
    h = vela::find_wide(h, n[0]);
    if (!h || !n[1])
        return (wchar_t *)h;
    if (!h[1])
        return nullptr;
    size_t l = 0;
    for (; n[l]; l++)
        if (!h[l])
            return nullptr;
    vela::two_way::LazyEnd<wchar_t> end{h + l};
    return (wchar_t *)vela::two_way::search<wchar_t>(h, n, l, end, nullptr);
}

VELA_ALIAS(wcsstr, wcswcs);
