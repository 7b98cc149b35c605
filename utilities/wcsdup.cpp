// wcsdup: a copy from the public malloc.
#include "utilities/string_ops.h"
#include <stdlib.h>
#include <wchar.h>

VELA_EXPORT wchar_t *wcsdup(const wchar_t *s)
{
    size_t l = vela::wide_length(s);
    auto *d = (wchar_t *)malloc((l + 1) * sizeof(wchar_t));
    if (d)
        vela::copy_wide(d, s, l + 1);
    return d;
}
