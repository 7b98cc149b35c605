// btowc, wctob, mbsinit and MB_CUR_MAX.
#include "text/multibyte.h"
#include <stdlib.h>

// Converts between single bytes and wide characters: ASCII maps to itself, and bytes from 0x80 up
// convert only in byte mode.
constexpr size_t kUtf8MaxBytes = 4;

VELA_EXPORT wint_t btowc(int c)
{
    if (c == -1)  // EOF
        return WEOF;
    unsigned b = (unsigned char)c;
    if (b < 0x80)
        return b;
    return vela::byte_mode() ? (wint_t)(vela::kByteModeBase + b) : WEOF;
}

VELA_EXPORT int wctob(wint_t c)
{
    if (c < 0x80)
        return (int)c;
    // Unsigned wraparound lets one comparison cover 0xDF80 to 0xDFFF; 0xDFE9 gives byte 0xE9.
    if (c - 0xDF80 < 0x80 && vela::byte_mode())
        return (int)(c & 0xFF);
    return -1;  // EOF
}

VELA_EXPORT int mbsinit(const mbstate_t *st)
{
    return !st || !st->__state;
}

VELA_EXPORT size_t __ctype_get_mb_cur_max()
{
    return vela::byte_mode() ? 1 : kUtf8MaxBytes;
}
