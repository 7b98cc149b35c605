// memmem: the first occurrence of one block in another.  Needles of up to
// four bytes slide a shift register over the haystack; longer ones use the
// two-way search.
#include "utilities/two_way.h"
#include <string.h>

namespace vela {
namespace {

using Byte = unsigned char;

// Each starts with h[0] == n[0] and k >= the needle's length bytes left.
const Byte *search2(const Byte *h, size_t k, const Byte *n)
{
    uint16_t nw = (uint16_t)(n[0] << 8 | n[1]), hw = (uint16_t)(h[0] << 8 | h[1]);
    for (h += 2, k -= 2; k; k--, hw = (uint16_t)(hw << 8 | *h++))
        if (hw == nw)
            return h - 2;
    return hw == nw ? h - 2 : nullptr;
}

const Byte *search3(const Byte *h, size_t k, const Byte *n)
{
    uint32_t nw = (uint32_t)n[0] << 24 | n[1] << 16 | n[2] << 8;
    uint32_t hw = (uint32_t)h[0] << 24 | h[1] << 16 | h[2] << 8;
    for (h += 3, k -= 3; k; k--, hw = (hw | *h++) << 8)
        if (hw == nw)
            return h - 3;
    return hw == nw ? h - 3 : nullptr;
}

const Byte *search4(const Byte *h, size_t k, const Byte *n)
{
    uint32_t nw = (uint32_t)n[0] << 24 | n[1] << 16 | n[2] << 8 | n[3];
    uint32_t hw = (uint32_t)h[0] << 24 | h[1] << 16 | h[2] << 8 | h[3];
    for (h += 4, k -= 4; k; k--, hw = hw << 8 | *h++)
        if (hw == nw)
            return h - 4;
    return hw == nw ? h - 4 : nullptr;
}

} // namespace
} // namespace vela

VELA_EXPORT void *memmem(const void *hay, size_t hl, const void *needle, size_t nl)
{
    using vela::Byte;
    auto *n = (const Byte *)needle;
    if (!nl)
        return (void *)hay;
    if (hl < nl)
        return nullptr;
    auto *h = (const Byte *)vela::find_byte(hay, n[0], hl);
    if (!h || nl == 1)
        return (void *)h;
    size_t k = hl - (size_t)(h - (const Byte *)hay);
    if (k < nl)
        return nullptr;
    switch (nl) {
    case 2: return (void *)vela::search2(h, k, n);
    case 3: return (void *)vela::search3(h, k, n);
    case 4: return (void *)vela::search4(h, k, n);
    }
    vela::two_way::ByteSkip skip;
    skip.build(n, nl);
    vela::two_way::KnownEnd<Byte> end{h + k};
    return (void *)vela::two_way::search(h, n, nl, end, &skip);
}
