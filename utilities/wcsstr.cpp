// wcsstr and wcswcs: two-way search over wide strings, the haystack's end
// found as far as needed.
#include "utilities/two_way.h"
#include <wchar.h>

namespace vela {
namespace {
struct LazyWideEnd {
    const wchar_t *z;
    bool ensure(const wchar_t *h, size_t l)
    {
        if ((size_t)(z - h) >= l)
            return true;
        size_t grow = l | 63;
        const wchar_t *e = find_wide_in(z, 0, grow);
        if (!e) {
            z += grow;
            return true;
        }
        z = e;
        return (size_t)(z - h) >= l;
    }
};
} // namespace
} // namespace vela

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
    vela::LazyWideEnd end{h + l};
    return (wchar_t *)vela::two_way::search<wchar_t>(h, n, l, end, nullptr);
}

VELA_ALIAS(wcsstr, wcswcs);
