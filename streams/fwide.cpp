// Stream orientation.
#include "streams/wide.h"
#include "text/locale.h"

namespace vela {
namespace {

// Multibyte conversion only asks whether LC_CTYPE is set (UTF-8) or null
// (bytes), so the two built-in records serve every stream.  They are
// never written through.
LocaleRecord *current_stream_locale()
{
    return const_cast<LocaleRecord *>(self()->locale->cat[kLcCtype] ? &c_utf8_locale : &c_locale);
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

