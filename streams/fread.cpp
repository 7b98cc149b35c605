// Block input.  Large requests are read straight into the caller's memory
// (the descriptor read also refills the buffer on the way).
#include "streams/file.h"

namespace vela {

size_t read_bytes(File *f, unsigned char *dest, size_t len)
{
    orient_byte(f);
    size_t l = len;
    if (f->rpos != f->rend) {
        size_t k = (size_t)(f->rend - f->rpos);
        if (k > l)
            k = l;
        __builtin_memcpy(dest, f->rpos, k);
        f->rpos += k;
        dest += k;
        l -= k;
    }
    while (l) {
        size_t k = to_read(f) ? 0 : f->read(f, dest, l);
        if (!k)
            break;
        dest += k;
        l -= k;
    }
    return len - l;
}

} // namespace vela

using namespace vela;

VELA_EXPORT size_t fread(void *p, size_t size, size_t n, FILE *f)
{
    if (!size || !n)
        return 0;
    size_t l;
    if (!block_length(size, n, &l)) {
        f->flags |= kError;
        return 0;
    }
    size_t k;
    {
        StreamGuard g(f);
        k = read_bytes(f, (unsigned char *)p, l);
    }
    return k == l ? n : k / size;
}
VELA_ALIAS(fread, fread_unlocked);
