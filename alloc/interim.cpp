// A stand-in allocator until the real one lands: every block comes from
// its own anonymous mapping, with its size in a header.  Correct and slow.
#include "alloc/private.h"
#include "runtime/syscall.h"
#include <errno.h>

namespace vela {
namespace {

// Two size_t words fit here, the mapping length and then the requested size; 16 bytes keep the
// returned pointer 16-aligned.
constexpr size_t kHeader = 16;

void *map_block(size_t n)
{
    // Keeps the rounding below from wrapping and the total under 2 GiB.
    if (n > 0x7fffffff - kHeader - 4096) {
        set_errno(ENOMEM);
        return nullptr;
    }
    // A request of 4080 bytes fills one 4096-byte page, 4081 takes two, and zero still gets a page
    // and a distinct pointer.
    size_t total = (n + kHeader + 4095) & ~size_t(4095);
    long r = sys(__NR_mmap2, 0, total, 3, 0x22, -1, 0);
    if (is_error(r)) {
        set_errno(ENOMEM);
        return nullptr;
    }
    *(size_t *)r = total;
    ((size_t *)r)[1] = n;
    return (char *)r + kHeader;
}

} // namespace

void *private_malloc(size_t n) { return map_block(n); }
void *private_calloc(size_t c, size_t s)
{
    // Dividing detects overflow before the product can wrap; testing s first avoids division by
    // zero.
    if (s && c > (size_t)-1 / s) {
        set_errno(ENOMEM);
        return nullptr;
    }
    // Needs no clearing, because fresh anonymous pages read as zero.
    return map_block(c * s);
}
void private_free(void *p)
{
    if (p) {
        char *b = (char *)p - kHeader;
        sys(__NR_munmap, b, *(size_t *)b);
    }
}
void *private_realloc(void *p, size_t n)
{
    if (!p)
        return map_block(n);
    size_t old = ((size_t *)((char *)p - kHeader))[1];
    void *q = map_block(n);
    // On failure the old block stays valid and still belongs to the caller.
    if (!q)
        return nullptr;
    __builtin_memcpy(q, p, old < n ? old : n);
    private_free(p);
    return q;
}

} // namespace vela

VELA_EXPORT void *malloc(size_t n) { return vela::private_malloc(n); }
VELA_EXPORT void *calloc(size_t c, size_t s) { return vela::private_calloc(c, s); }
VELA_EXPORT void *realloc(void *p, size_t n) { return vela::private_realloc(p, n); }
VELA_EXPORT void free(void *p) { vela::private_free(p); }
