// Wide comparisons.  wcscmp, wcsncmp and wmemcmp compare elements as
// signed 32-bit values and return -1, 0 or 1.  The case-insensitive ones
// need the character tables and live in text/wcscasecmp.cpp.
#include "utilities/string_ops.h"
#include <wchar.h>

namespace vela {
namespace {
inline int order(wchar_t a, wchar_t b) { return a < b ? -1 : a > b; }
} // namespace
} // namespace vela

VELA_EXPORT int wcscmp(const wchar_t *a, const wchar_t *b)
{
    for (; *a == *b && *a; a++, b++) {
    }
    return vela::order(*a, *b);
}

VELA_EXPORT int wcsncmp(const wchar_t *a, const wchar_t *b, size_t n)
{
    for (; n && *a == *b && *a; n--, a++, b++) {
    }
    return n ? vela::order(*a, *b) : 0;
}

VELA_EXPORT int wmemcmp(const wchar_t *a, const wchar_t *b, size_t n)
{
    for (; n && *a == *b; n--, a++, b++) {
    }
    return n ? vela::order(*a, *b) : 0;
}
