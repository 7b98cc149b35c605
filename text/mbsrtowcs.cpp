// mbsrtowcs and mbstowcs: strings of multibyte characters to wide ones.
//
// In UTF-8 mode runs of ASCII are taken four bytes at a time from aligned
// words: w holds four bytes 0x01-0x7F exactly when
// (w | (w - 0x01010101)) & 0x80808080 is 0.
#include "runtime/syscall.h"
#include "text/multibyte.h"
#include <errno.h>
#include <stdlib.h>

constexpr size_t kWideRoom = 5;  // output slots the four-byte step needs

VELA_EXPORT size_t mbsrtowcs(wchar_t *__restrict ws, const char **__restrict src, size_t wn, mbstate_t *__restrict st)
{
    using namespace vela;
    auto *s = (const unsigned char *)*src;
    const unsigned char *start;  // of the character being decoded
    size_t count = 0;
    uint32_t w, ones, highs;
    if (st && (w = state_word(st))) {
        // Finish the character an earlier call began.
        if (ws && !wn)
            return 0;
        start = s;
        if (!(s = finish_character(w, s)))
            goto illegal;
        if (ws) {
            state_word(st) = 0;
            *ws++ = (wchar_t)w;
            wn--;
        }
        count = 1;
    }
    if (byte_mode()) {
        if (!ws)
            return count + string_length((const char *)s);
        for (; wn; wn--, count++) {
            unsigned b = *s;
            if (!b) {
                *ws = 0;
                *src = nullptr;
                return count;
            }
            *ws++ = b < 0x80 ? (wchar_t)b : kByteModeBase + (wchar_t)b;
            s++;
        }
        *src = (const char *)s;
        return count;
    }
    ones = in_register(kOnes), highs = in_register(kHighs);
    for (;;) {
        if (ws && !wn)
            break;
        unsigned b = *s;
        if (b - 1 < 0x7F) {
            if (word_aligned(s) && (!ws || wn >= kWideRoom)) {
                auto *p = (const Word *)s;
                if (ws) {
                    // At most (wn - 1) / 4 words: at least one slot stays free.
                    for (size_t k = (wn - 1) / 4; k; k--, p++, ws += 4) {
                        uint32_t x = *p;
                        if ((x | (x - ones)) & highs)
                            break;
                        ws[0] = (wchar_t)(x >> 24), ws[1] = (wchar_t)(x >> 16 & 0xFF);
                        ws[2] = (wchar_t)(x >> 8 & 0xFF), ws[3] = (wchar_t)(x & 0xFF);
                    }
                } else {
                    for (uint32_t x = *p; !((x | (x - ones)) & highs); x = *++p) {
                    }
                }
                size_t k = (size_t)((const unsigned char *)p - s);
                s += k;
                count += k;
                if (ws)
                    wn -= k;
                // The word that stopped the run goes byte by byte.
                b = *s;
                if (b - 1 >= 0x7F)
                    continue;
            }
            if (ws)
                *ws++ = (wchar_t)b, wn--;
            s++;
            count++;
            continue;
        }
        if (!b) {
            if (ws) {
                *ws = 0;
                *src = nullptr;
            }
            return count;
        }
        start = s;
        if (!is_lead(b))
            goto illegal;
        w = kLead.word[b - kLeadFirst];
        if (!(s = finish_character(w, s + 1)))
            goto illegal;
        if (ws)
            *ws++ = (wchar_t)w, wn--;
        count++;
    }
    *src = (const char *)s;
    return count;
illegal:
    if (ws)
        *src = (const char *)start;
    set_errno(EILSEQ);
    return (size_t)-1;
}

namespace vela {
VELA_INTERNAL_ALIAS(mbsrtowcs, decode_string);
}

VELA_EXPORT size_t mbstowcs(wchar_t *__restrict ws, const char *__restrict s, size_t wn)
{
    const char *p = s;
    return vela::decode_string(ws, &p, wn, nullptr);
}
