// wcrtomb, wctomb and c32rtomb: the encoder.  The conversion state is not
// needed: every character is encoded on its own.
#include "runtime/syscall.h"
#include "text/multibyte.h"
#include <errno.h>
#include <stdlib.h>
#include <uchar.h>

VELA_EXPORT size_t wcrtomb(char *__restrict dst, wchar_t wc, mbstate_t *__restrict)
{
    auto *s = (unsigned char *)dst;
    // Without a buffer wc is ignored, and the answer is the one byte a null character takes.
    if (!s)
        return 1;
    uint32_t c = (uint32_t)wc;
    if (c < 0x80) {
        *s = (unsigned char)c;
        return 1;
    }
    if (vela::byte_mode()) {
        // Unsigned wraparound makes this a single test for 0xDF80-0xDFFF. The low byte is the
        // result: 0xDFE9 gives 0xE9.
        if (c - 0xDF80 < 0x80) {
            *s = (unsigned char)c;
            return 1;
        }
    } else if (c < 0x800) {
        // For example, 0xE9 gives 0xC0 | 3 and 0x80 | 0x29, the bytes C3 A9.
        s[0] = (unsigned char)(0xC0 | c >> 6);
        s[1] = (unsigned char)(0x80 | (c & 0x3F));
        return 2;
    } else if (c < 0xD800 || c - 0xE000 < 0x2000) {
        // Surrogates 0xD800-0xDFFF fail both halves of the test above and end in EILSEQ.
        s[0] = (unsigned char)(0xE0 | c >> 12);
        s[1] = (unsigned char)(0x80 | (c >> 6 & 0x3F));
        s[2] = (unsigned char)(0x80 | (c & 0x3F));
        return 3;
    } else if (c - 0x10000 < 0x100000) {
        s[0] = (unsigned char)(0xF0 | c >> 18);
        s[1] = (unsigned char)(0x80 | (c >> 12 & 0x3F));
        s[2] = (unsigned char)(0x80 | (c >> 6 & 0x3F));
        s[3] = (unsigned char)(0x80 | (c & 0x3F));
        return 4;
    }
    vela::set_errno(EILSEQ);
    return (size_t)-1;
}

namespace vela {
VELA_INTERNAL_ALIAS(wcrtomb, encode_multibyte);
}

VELA_EXPORT int wctomb(char *s, wchar_t wc)
{
    // Zero reports an encoding without shift states.
    if (!s)
        return 0;
    // A failure's (size_t)-1 narrows to -1.
    return (int)vela::encode_multibyte(s, wc, nullptr);
}

VELA_EXPORT size_t c32rtomb(char *__restrict s, char32_t c, mbstate_t *__restrict st)
{
    return vela::encode_multibyte(s, (wchar_t)c, st);
}
