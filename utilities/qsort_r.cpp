// qsort_r: smoothsort (smoothsort.h) with the caller's argument passed to
// every comparison.
#include "utilities/smoothsort.h"

namespace vela {
namespace {

struct ArgCompare {
    int (*cmp)(const void *, const void *, void *);
    void *arg;
    int operator()(const void *a, const void *b) const { return cmp(a, b, arg); }
};

} // namespace
} // namespace vela

VELA_EXPORT void qsort_r(void *base, size_t nel, size_t width,
                         int (*cmp)(const void *, const void *, void *), void *arg)
{
    vela::Smoothsort<vela::ArgCompare>(width, {cmp, arg}).sort((unsigned char *)base, nel);
}
