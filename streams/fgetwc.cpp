// Wide-character input.
#include "streams/wide.h"
#include <errno.h>

namespace vela {

// A whole character in the buffer is converted in one step; otherwise the
// bytes are fed one at a time.  An invalid first byte is consumed and
// reported as WEOF alone (the stream can go on); a sequence that breaks off
// later is an error: the offending byte is pushed back, or at end of file
// the error flag is set with EILSEQ.
unsigned getwc_in_locale(File *f)
{
    wchar_t wc;
    if (f->rpos != f->rend) {
        int l = mbtowc(&wc, (const char *)f->rpos, (size_t)(f->rend - f->rpos));
        if (l >= 0) {
            f->rpos += l + !l;
            return (unsigned)wc;
        }
    }
    MbState st = {};
    for (bool first = true;; first = false) {
        int c = f->rpos != f->rend ? *f->rpos++ : uflow(f);
        if (c == EOF) {
            if (!first) {
                f->flags |= kError;
                self()->errno_value = EILSEQ;
            }
            return kWideEof;
        }
        char b = (char)c;
        size_t l = mbrtowc(&wc, &b, 1, &st);
        if (l == (size_t)-1) {
            if (!first) {
                f->flags |= kError;
                ungetc_unlocked(c, f);
            }
            return kWideEof;
        }
        if (l != (size_t)-2)
            return (unsigned)wc;
    }
}

unsigned fgetwc_unlocked_internal(File *f)
{
    prepare_wide(f);
    StreamLocale loc(f);
    return getwc_in_locale(f);
}

} // namespace vela

using namespace vela;

VELA_EXPORT unsigned fgetwc(FILE *f)
{
    StreamGuard g(f);
    return fgetwc_unlocked_internal(f);
}
VELA_ALIAS(fgetwc, getwc);

VELA_EXPORT unsigned __fgetwc_unlocked(FILE *f) { return fgetwc_unlocked_internal(f); }
VELA_ALIAS(__fgetwc_unlocked, fgetwc_unlocked);
VELA_ALIAS(__fgetwc_unlocked, getwc_unlocked);

VELA_EXPORT unsigned getwchar()
{
    File *f = &stdin_file;
    StreamGuard g(f);
    return fgetwc_unlocked_internal(f);
}
VELA_ALIAS(getwchar, getwchar_unlocked);

