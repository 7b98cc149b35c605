// mbrtowc and mbrlen: the restartable decoder.
#include "runtime/syscall.h"
#include "text/multibyte.h"
#include <errno.h>

namespace vela {
namespace {
// Decodes one character byte by byte and can stop and resume anywhere inside it. The state word is
// zero between characters; otherwise it holds what the bytes so far have built up, and shifting in
// the last byte makes it non-negative. mbrlen runs the same code without storing a character, and
// its own default state keeps it from disturbing mbrtowc's.
mbstate_t mbrtowc_state, mbrlen_state;  // for callers that pass no state
} // namespace
} // namespace vela

VELA_EXPORT size_t mbrtowc(wchar_t *__restrict wc, const char *__restrict src, size_t n, mbstate_t *__restrict st)
{
    using namespace vela;
    uint32_t &state = state_word(st ? st : &mbrtowc_state);
    uint32_t w = state;
    auto *s = (const unsigned char *)src;
    if (!s) {
        if (w)
            goto illegal;
        return 0;
    }
    if (!n)
        return (size_t)-2;
    {
        size_t n0 = n;
        if (!w) {
            unsigned b = *s;
            if (single_byte(b, wc))
                return b != 0;
            if (!is_lead(b))
                goto illegal;
            w = kLead.word[b - kLeadFirst];
            s++;
            if (!--n) {
                state = w;
                return (size_t)-2;
            }
        }
        if (!accepts(w, *s))
            goto illegal;
        for (;;) {
            w = shift_in(w, *s++);
            n--;
            if ((int32_t)w >= 0) {
                state = 0;
                if (wc)
                    *wc = (wchar_t)w;
                // Counts only the bytes of this call: if 0xE2 was given alone before, 0x82 0xAC
                // now returns 2, not 3.
                return n0 - n;
            }
            if (!n) {
                state = w;
                return (size_t)-2;
            }
            if (!is_continuation(*s))
                goto illegal;
        }
    }
illegal:
    // Drops the partial character, so that the next call starts afresh.
    state = 0;
    set_errno(EILSEQ);
    return (size_t)-1;
}

namespace vela {
VELA_INTERNAL_ALIAS(mbrtowc, decode_multibyte);
}

VELA_EXPORT size_t mbrlen(const char *__restrict s, size_t n, mbstate_t *__restrict st)
{
    return vela::decode_multibyte(nullptr, s, n, st ? st : &vela::mbrlen_state);
}
