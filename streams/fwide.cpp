// Stream orientation.
#include "streams/wide.h"
#if VELA_WIDE_STREAMS // fwide is declared in <wchar.h>

namespace vela {
namespace {

// The stream locales: multibyte conversion only asks whether LC_CTYPE is
// set (UTF-8) or null (bytes), so two records serve every stream.  The
// UTF-8 one borrows the first UTF-8 character-type map seen; maps live for
// the whole process.
LocaleRecord byte_stream_locale;
LocaleRecord utf8_stream_locale;

LocaleRecord *current_stream_locale()
{
    const void *ctype = self()->locale->cat[0];
    if (!ctype)
        return &byte_stream_locale;
    if (!utf8_stream_locale.cat[0])
        utf8_stream_locale.cat[0] = ctype;
    return &utf8_stream_locale;
}

} // namespace

int fwide_unlocked(File *f, int mode)
{
    if (mode) {
        if (!f->locale)
            f->locale = current_stream_locale();
        if (!f->mode)
            f->mode = mode > 0 ? 1 : -1;
    }
    return f->mode;
}

} // namespace vela

using namespace vela;

VELA_EXPORT int fwide(FILE *f, int mode)
{
    StreamGuard g(f);
    return fwide_unlocked(f, mode);
}

#endif // VELA_WIDE_STREAMS
