// strstr: the first occurrence of a string in another.  Needles of up to
// four bytes slide a shift register over the haystack; longer ones use the
// two-way search, which finds the haystack's end only as far as it needs.
#include "utilities/two_way.h"
#include <string.h>

namespace vela {
namespace {

using Byte = unsigned char;

// h[0] == n[0] and h[1] is not the terminator.
const Byte *search2(const Byte *h, const Byte *n)
{
    uint16_t nw = (uint16_t)(n[0] << 8 | n[1]), hw = (uint16_t)(h[0] << 8 | h[1]);
    for (h++; hw != nw && *h; hw = (uint16_t)(hw << 8 | *++h)) {
    }
    return *h ? h - 1 : nullptr;
}

// Three bytes kept in the top of a 32-bit register.
const Byte *search3(const Byte *h, const Byte *n)
{
    uint32_t nw = (uint32_t)n[0] << 24 | n[1] << 16 | n[2] << 8;
    uint32_t hw = (uint32_t)h[0] << 24 | h[1] << 16 | h[2] << 8;
    for (h += 2; hw != nw && *h; hw = (hw | *++h) << 8) {
    }
    return *h ? h - 2 : nullptr;
}

const Byte *search4(const Byte *h, const Byte *n)
{
    if (!h[2])
        return nullptr;
    uint32_t nw = (uint32_t)n[0] << 24 | n[1] << 16 | n[2] << 8 | n[3];
    uint32_t hw = (uint32_t)h[0] << 24 | h[1] << 16 | h[2] << 8 | h[3];
    for (h += 3; hw != nw && *h; hw = hw << 8 | *++h) {
    }
    return *h ? h - 3 : nullptr;
}

const Byte *search_long(const Byte *h, const Byte *n)
{
    size_t l = 0;
    while (n[l] && h[l])
        l++;
    if (n[l])
        return nullptr;  // the haystack is shorter than the needle
    two_way::ByteSkip skip;
    skip.build(n, l);
    two_way::LazyEnd<Byte> end{h + l};
    return two_way::search(h, n, l, end, &skip);
}

} // namespace
} // namespace vela

VELA_EXPORT char *strstr(const char *hay, const char *needle)
{
    auto *n = (const unsigned char *)needle;
    if (!n[0])
        return (char *)hay;
    auto *h = (const unsigned char *)vela::find_char_or_end(hay, n[0]);
    if (!*h)
        return nullptr;
    if (!n[1])
        return (char *)h;
    if (!h[1])
        return nullptr;
    if (!n[2])
        return (char *)vela::search2(h, n);
    if (!n[3])
        return (char *)vela::search3(h, n);
    if (!n[4])
        return (char *)vela::search4(h, n);
    return (char *)vela::search_long(h, n);
}
