// bsearch: halving search; of equal elements the first one probed wins.
#include "runtime/base.h"

// Keeps the candidates in the nel elements from b, and halves them until cmp returns zero or none
// are left.
VELA_EXPORT void *bsearch(const void *key, const void *base, size_t nel, size_t width,
                          int (*cmp)(const void *, const void *))
{
    const unsigned char *b = (const unsigned char *)base;
    while (nel > 0) {
        const unsigned char *probe = b + (nel / 2) * width;
        int c = cmp(key, probe);
        if (c == 0)
            return (void *)probe;
        if (c < 0) {
            nel /= 2;
        } else {
            // The probe itself is excluded: of 5 elements, index 2 is probed and 2 remain above
            // it.
            b = probe + width;
            nel -= nel / 2 + 1;
        }
    }
    return nullptr;
}
