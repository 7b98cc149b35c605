// wmemcpy, wmemmove, wmemset.
#include "utilities/string_ops.h"
#include <wchar.h>

// Two elements per step.
VELA_EXPORT wchar_t *wmemcpy(wchar_t *__restrict d, const wchar_t *__restrict s, size_t n)
{
    wchar_t *r = d;
    for (; n >= 2; n -= 2, d += 2, s += 2) {
        wchar_t a = s[0], b = s[1];
        d[0] = a, d[1] = b;
    }
    // An odd n leaves one element over.
    if (n)
        *d = *s;
    return r;
}

namespace vela {
VELA_INTERNAL_ALIAS(wmemcpy, copy_wide);
}

// Backwards when the destination starts inside the source.
VELA_EXPORT wchar_t *wmemmove(wchar_t *d, const wchar_t *s, size_t n)
{
    if (d == s)
        return d;
    // The subtraction is unsigned, so a d below s wraps to a huge value and goes forwards. With d
    // = s + 1 and n = 3, 4 < 12 holds, and copying from d[2] down reads each source element before
    // it is overwritten.
    if ((uintptr_t)d - (uintptr_t)s < n * sizeof(wchar_t)) {
        while (n--)
            d[n] = s[n];
    } else {
        for (size_t i = 0; i < n; i++)
            d[i] = s[i];
    }
    return d;
}

VELA_EXPORT wchar_t *wmemset(wchar_t *d, wchar_t c, size_t n)
{
    for (size_t i = 0; i < n; i++)
        d[i] = c;
    return d;
}

namespace vela {
VELA_INTERNAL_ALIAS(wmemset, fill_wide);
}
