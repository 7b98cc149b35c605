// Wide-character output.
#include "streams/wide.h"

namespace vela {

// Encodes one wide character into the stream's buffer or through write_bytes, returning the
// character or kWideEof. The locking entry points hold a StreamGuard around it; the unlocked ones
// call it directly.
unsigned fputwc_unlocked_internal(unsigned c, File *f)
{
    prepare_wide(f);
    StreamLocale loc(f);
    if (c < 128) {
        if (putc_unlocked_inline((int)c, f) == EOF)
            c = kWideEof;
    } else if (f->wend && f->wend - f->wpos > (ptrdiff_t)kMaxMultibyte) {
        // Converting in place is safe for the buffer's end because more than kMaxMultibyte bytes
        // remain.
        int l = wctomb((char *)f->wpos, (wchar_t)c);
        if (l < 0)
            c = kWideEof;
        else
            f->wpos += l;
    } else {
        // With no write buffer set up, or too little room, write_bytes must take the encoded
        // bytes.
        char mb[kMaxMultibyte];
        int l = wctomb(mb, (wchar_t)c);
        // The sign test comes first, as a negative l would become a huge size_t.
        if (l < 0 || write_bytes(f, (const unsigned char *)mb, (size_t)l) < (size_t)l)
            c = kWideEof;
    }
    if (c == kWideEof)
        f->flags |= kError;
    return c;
}

} // namespace vela

using namespace vela;

VELA_EXPORT unsigned fputwc(wchar_t c, FILE *f)
{
    StreamGuard g(f);
    return fputwc_unlocked_internal((unsigned)c, f);
}
VELA_ALIAS(fputwc, putwc);

VELA_EXPORT unsigned __fputwc_unlocked(wchar_t c, FILE *f)
{
    return fputwc_unlocked_internal((unsigned)c, f);
}
VELA_ALIAS(__fputwc_unlocked, fputwc_unlocked);
VELA_ALIAS(__fputwc_unlocked, putwc_unlocked);

VELA_EXPORT unsigned putwchar(wchar_t c)
{
    File *f = &stdout_file;
    StreamGuard g(f);
    return fputwc_unlocked_internal((unsigned)c, f);
}
VELA_ALIAS(putwchar, putwchar_unlocked);

