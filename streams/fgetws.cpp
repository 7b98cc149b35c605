// Wide line input.
#include "streams/wide.h"

using namespace vela;

VELA_EXPORT wchar_t *fgetws(wchar_t *ws, int n, FILE *f)
{
    if (n <= 0)
        return nullptr;
    StreamGuard g(f);
    prepare_wide(f);
    StreamLocale loc(f);
    wchar_t *p = ws;
    for (; n > 1; n--) {
        unsigned c = getwc_in_locale(f);
        if (c == kWideEof)
            break;
        *p++ = (wchar_t)c;
        if (c == '\n')
            break;
    }
    *p = 0;
    // A character cut short by end of file sets kError in getwc_in_locale, so the call returns
    // null although ws holds the characters before it.
    if (p == ws || (f->flags & kError))
        return nullptr;
    return ws;
}
VELA_ALIAS(fgetws, fgetws_unlocked);

