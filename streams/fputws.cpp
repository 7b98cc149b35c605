// Wide string output, converted in chunks of one buffer's size.
#include "streams/wide.h"

using namespace vela;

VELA_EXPORT int fputws(const wchar_t *ws, FILE *f)
{
    StreamGuard g(f);
    fwide_unlocked(f, 1);
    StreamLocale loc(f);
    unsigned char buf[kBufSize];
    MbState st = {};
    size_t l = 0;
    while (ws && (l = wcsrtombs((char *)buf, &ws, sizeof buf, &st)) + 1 > 1) {
        if (write_bytes(f, buf, l) != l)
            return -1;
    }
    return (int)l;
}
VELA_ALIAS(fputws, fputws_unlocked);

