// Wide pushback: the character's multibyte form goes in front of the read
// position, within the unget reserve.
#include "streams/wide.h"

namespace vela {

unsigned ungetwc_unlocked(unsigned c, File *f)
{
    prepare_wide(f);
    StreamLocale loc(f);
    if (!f->rpos)
        to_read(f);
    if (c == kWideEof || !f->rpos)
        return kWideEof;
    char mb[kMaxMultibyte];
    MbState st = {};
    size_t l = wcrtomb(mb, (wchar_t)c, &st);
    if (l == (size_t)-1 || f->rpos < f->buf - kUngetReserve + l)
        return kWideEof;
    if (c < 128) {
        *--f->rpos = (unsigned char)c;
    } else {
        f->rpos -= l;
        __builtin_memcpy(f->rpos, mb, l);
    }
    f->flags &= ~kEof;
    return c;
}

} // namespace vela

using namespace vela;

VELA_EXPORT unsigned ungetwc(unsigned c, FILE *f)
{
    StreamGuard g(f);
    return ungetwc_unlocked(c, f);
}

