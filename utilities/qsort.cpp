// qsort: smoothsort (smoothsort.h) calling the caller's two-argument
// comparison directly.
#include "utilities/smoothsort.h"

namespace vela {
namespace {

struct PlainCompare {
    int (*cmp)(const void *, const void *);
    int operator()(const void *a, const void *b) const { return cmp(a, b); }
};

} // namespace
} // namespace vela

VELA_EXPORT void qsort(void *base, size_t nel, size_t width, int (*cmp)(const void *, const void *))
{
    vela::Smoothsort<vela::PlainCompare>(width, {cmp}).sort((unsigned char *)base, nel);
}
