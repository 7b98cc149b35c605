// strlcpy and strlcat: bounded copies that always terminate (when there is
// room for a terminator at all) and return the length they tried to make.
#include "utilities/string_ops.h"
#include <string.h>

VELA_EXPORT size_t strlcpy(char *__restrict d, const char *__restrict s, size_t n)
{
    const char *s0 = s;
    if (n) {
        n--;
        if (vela::same_alignment(d, s)) {
            for (; n && !vela::word_aligned(s) && (*d = *s); n--)
                d++, s++;
            if (n >= 4 && *s) {
                auto *sw = (const vela::Word *)s;
                auto *dw = (vela::Word *)d;
                for (; n >= 4 && !vela::has_zero(*sw); n -= 4)
                    *dw++ = *sw++;
                s = (const char *)sw;
                d = (char *)dw;
            }
        }
        for (; n && (*d = *s); n--)
            d++, s++;
        *d = 0;
    }
    return (size_t)(s - s0) + vela::string_length(s);
}

namespace vela {
VELA_INTERNAL_ALIAS(strlcpy, copy_string_bounded);
}

VELA_EXPORT size_t strlcat(char *__restrict d, const char *__restrict s, size_t n)
{
    size_t l = vela::string_length_max(d, n);
    if (l == n)
        return l + vela::string_length(s);
    return l + vela::copy_string_bounded(d + l, s, n - l);
}
