// wcwidth and wcswidth: columns a character takes on a terminal.
#include "text/unicode_tables.h"
#include "text/wide_class.h"
#include <wchar.h>

namespace vela {
namespace {

int width(wchar_t wc)
{
    uint32_t c = (uint32_t)wc;
    if (c < 0xFF) {
        if (((c + 1) & 0x7F) > 0x20)
            return 1;
        return c ? -1 : 0;  // controls, and NUL
    }
    // Planes 0 and 1 except their last two code points: the tables.
    if ((c & 0xFFFEFFFE) < 0xFFFE) {
        if (in_table(kZeroWidthTable, c))
            return 0;
        return in_table(kDoubleWidthTable, c) ? 2 : 1;
    }
    if ((c & 0xFFFE) == 0xFFFE)
        return -1;  // noncharacters
    if (c - 0x20000 < 0x20000)
        return 2;   // the ideographs of planes 2 and 3
    // Language tags and variation selectors of plane 14.
    if (c == 0xE0001 || c - 0xE0020 < 0x5F || c - 0xE0100 < 0xEF)
        return 0;
    return 1;
}

} // namespace
} // namespace vela

VELA_EXPORT int wcwidth(wchar_t c)
{
    return vela::width(c);
}

VELA_EXPORT int wcswidth(const wchar_t *s, size_t n)
{
    int total = 0;
    for (; n && *s; n--, s++) {
        int w = vela::width(*s);
        if (w < 0)
            return -1;
        total += w;
    }
    return total;
}
