// lfind and lsearch: linear search of an array; lsearch appends a missing
// key (the caller guarantees room for one more element).
#include "runtime/base.h"

namespace vela {
namespace {

void *linear_find(const void *key, const void *base, size_t nel, size_t width,
                  int (*cmp)(const void *, const void *))
{
    const unsigned char *p = (const unsigned char *)base;
    for (size_t i = 0; i < nel; i++, p += width)
        if (cmp(key, p) == 0)
            return (void *)p;
    return nullptr;
}

} // namespace
} // namespace vela

VELA_EXPORT void *lfind(const void *key, const void *base, size_t *nelp, size_t width,
                        int (*cmp)(const void *, const void *))
{
    return vela::linear_find(key, base, *nelp, width, cmp);
}

VELA_EXPORT void *lsearch(const void *key, void *base, size_t *nelp, size_t width,
                          int (*cmp)(const void *, const void *))
{
    if (void *found = vela::linear_find(key, base, *nelp, width, cmp))
        return found;
    unsigned char *slot = (unsigned char *)base + *nelp * width;
    __builtin_memcpy(slot, key, width);
    ++*nelp;
    return slot;
}
