// mbrtoc32, mbrtoc16 and c16rtomb.
//
// mbrtoc16 delivers a character above 0xFFFF as two calls: the first
// returns the high surrogate and leaves the low one (0xDC00-0xDFFF, a
// positive value) in the state word; the second returns it as (size_t)-3
// without reading input.  c16rtomb keeps a high surrogate's contribution
// ((unit - 0xD7C0) << 10, 0x10000-0x10FC00) in the state word until the
// low surrogate completes the character.
#include "runtime/syscall.h"
#include "text/multibyte.h"
#include <errno.h>
#include <uchar.h>

namespace vela {
namespace {
mbstate_t mbrtoc32_state, mbrtoc16_state, c16rtomb_state;
constexpr size_t kIncomplete = (size_t)-2;
constexpr size_t kStoredUnit = (size_t)-3;
} // namespace
} // namespace vela

VELA_EXPORT size_t mbrtoc32(char32_t *__restrict c32, const char *__restrict s, size_t n, mbstate_t *__restrict st)
{
    if (!st)
        st = &vela::mbrtoc32_state;
    if (!s)
        s = "", n = 1;
    wchar_t wc;
    size_t r = vela::decode_multibyte(&wc, s, n, st);
    if (r <= 4 && c32)
        *c32 = (char32_t)wc;
    return r;
}

VELA_EXPORT size_t mbrtoc16(char16_t *__restrict c16, const char *__restrict s, size_t n, mbstate_t *__restrict st)
{
    if (!st)
        st = &vela::mbrtoc16_state;
    uint32_t &state = vela::state_word(st);
    if ((int32_t)state > 0) {
        if (s && c16)
            *c16 = (char16_t)state;
        state = 0;
        return vela::kStoredUnit;
    }
    if (!s)
        s = "", n = 1;
    wchar_t wc;
    size_t r = vela::decode_multibyte(&wc, s, n, st);
    if (r <= 4) {
        uint32_t c = (uint32_t)wc;
        if (c >= 0x10000) {
            state = (c & 0x3FF) | 0xDC00;
            c = (c >> 10) + 0xD7C0;
        }
        if (c16)
            *c16 = (char16_t)c;
    }
    return r;
}

VELA_EXPORT size_t c16rtomb(char *__restrict s, char16_t c16, mbstate_t *__restrict st)
{
    if (!st)
        st = &vela::c16rtomb_state;
    uint32_t &state = vela::state_word(st);
    uint32_t c = c16;
    if (!s) {
        if (state)
            goto illegal;
        return 1;
    }
    if (!state) {
        if ((c & 0xFC00) == 0xD800) {
            state = (c - 0xD7C0) << 10;
            return 0;
        }
    } else {
        if ((c & 0xFC00) != 0xDC00)
            goto illegal;
        c = state + c - 0xDC00;
        state = 0;
    }
    return vela::encode_multibyte(s, (wchar_t)c, nullptr);
illegal:
    state = 0;
    vela::set_errno(EILSEQ);
    return (size_t)-1;
}
