// Block output and its core, the block writer.
#include "streams/file.h"

namespace vela {

// Bytes that do not fit the room left go out with the pending ones in one
// write; on a line-buffered stream everything up to the last newline goes
// out at once and the rest stays buffered.
size_t write_bytes(File *f, const unsigned char *s, size_t l)
{
    if (!f->wend && to_write(f))
        return 0;
    if (l > (size_t)(f->wend - f->wpos))
        return f->write(f, s, l);
    size_t i = 0;
    if (f->lbf >= 0) {
        for (i = l; i && s[i - 1] != '\n'; i--) {
        }
        if (i) {
            size_t n = f->write(f, s, i);
            if (n < i)
                return n;
            s += i;
            l -= i;
        }
    }
    __builtin_memcpy(f->wpos, s, l);
    f->wpos += l;
    return l + i;
}

} // namespace vela

using namespace vela;

VELA_EXPORT size_t fwrite(const void *p, size_t size, size_t n, FILE *f)
{
    if (!size || !n)
        return 0;
    size_t l;
    if (!block_length(size, n, &l)) {
        // No object that large exists; the count is the caller's mistake.
        f->flags |= kError;
        return 0;
    }
    size_t k;
    {
        StreamGuard g(f);
        k = write_bytes(f, (const unsigned char *)p, l);
    }
    return k == l ? n : k / size;
}
VELA_ALIAS(fwrite, fwrite_unlocked);
