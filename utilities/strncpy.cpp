// stpncpy and strncpy: copy at most n bytes, then pad the rest of the n
// bytes with zeros.
#include "utilities/string_ops.h"
#include <string.h>

namespace vela {
namespace {

// Copies up to the terminator or n bytes; returns the end of what was
// copied (the terminator is not copied).
char *copy_up_to(char *__restrict d, const char *__restrict s, size_t &n)
{
    if (same_alignment(d, s)) {
        for (; n && !word_aligned(s) && *s; n--)
            *d++ = *s++;
        if (n >= 4 && *s) {
            auto *sw = (const Word *)s;
            auto *dw = (Word *)d;
            for (; n >= 4 && !has_zero(*sw); n -= 4)
                *dw++ = *sw++;
            s = (const char *)sw;
            d = (char *)dw;
        }
    }
    for (; n && *s; n--)
        *d++ = *s++;
    return d;
}

} // namespace
} // namespace vela

VELA_EXPORT char *stpncpy(char *__restrict d, const char *__restrict s, size_t n)
{
    d = vela::copy_up_to(d, s, n);
    vela::fill_memory(d, 0, n);
    return d;
}

VELA_EXPORT char *strncpy(char *__restrict d, const char *__restrict s, size_t n)
{
    char *e = vela::copy_up_to(d, s, n);
    vela::fill_memory(e, 0, n);
    return d;
}
