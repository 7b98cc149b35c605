// mbtowc and mblen: the stateless decoder, for which a truncated character
// is an error.
#include "runtime/syscall.h"
#include "text/multibyte.h"
#include <errno.h>
#include <stdlib.h>

namespace vela {
namespace {

int decode_whole(wchar_t *__restrict wc, const char *__restrict src, size_t n)
{
    auto *s = (const unsigned char *)src;
    if (!s)
        return 0;
    if (!n)
        goto illegal;
    {
        unsigned b = *s;
        if (single_byte(b, wc))
            return b != 0;
        if (!is_lead(b))
            goto illegal;
        uint32_t w = kLead.word[b - kLeadFirst];
        // The lead word shifted once per byte present stays negative while
        // the character needs more bytes than n.
        if (n < 4 && (int32_t)(w << (6 * (n - 1))) < 0)
            goto illegal;
        if (!accepts(w, s[1]))
            goto illegal;
        w = shift_in(w, s[1]);
        if ((int32_t)w >= 0) {
            if (wc)
                *wc = (wchar_t)w;
            return 2;
        }
        if (!is_continuation(s[2]))
            goto illegal;
        w = shift_in(w, s[2]);
        if ((int32_t)w >= 0) {
            if (wc)
                *wc = (wchar_t)w;
            return 3;
        }
        if (!is_continuation(s[3]))
            goto illegal;
        if (wc)
            *wc = (wchar_t)shift_in(w, s[3]);
        return 4;
    }
illegal:
    set_errno(EILSEQ);
    return -1;
}

} // namespace
} // namespace vela

VELA_EXPORT int mbtowc(wchar_t *__restrict wc, const char *__restrict s, size_t n)
{
    return vela::decode_whole(wc, s, n);
}

VELA_EXPORT int mblen(const char *s, size_t n)
{
    return vela::decode_whole(nullptr, s, n);
}
