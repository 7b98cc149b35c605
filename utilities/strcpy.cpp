// stpcpy and strcpy: words move once source and destination are aligned
// alike and the source pointer is on a boundary.
#include "utilities/string_ops.h"
#include <string.h>

VELA_EXPORT char *stpcpy(char *__restrict d, const char *__restrict s)
{
    if (vela::same_alignment(d, s)) {
        for (; !vela::word_aligned(s); s++, d++)
            if (!(*d = *s))
                return d;
        auto *sw = (const vela::Word *)s;
        auto *dw = (vela::Word *)d;
        for (uint32_t x = *sw; !vela::has_zero(x); x = *++sw)
            *dw++ = x;
        s = (const char *)sw;
        d = (char *)dw;
    }
    while ((*d = *s))
        d++, s++;
    return d;
}

namespace vela {
VELA_INTERNAL_ALIAS(stpcpy, copy_string_end);
}

VELA_EXPORT char *strcpy(char *__restrict d, const char *__restrict s)
{
    vela::copy_string_end(d, s);
    return d;
}
