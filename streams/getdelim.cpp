// Delimited input into a growing caller buffer: getdelim and getline.
#include "streams/file.h"
#include "streams/scan_byte.h"
#include "runtime/syscall.h"
#include <errno.h>
#include <stdlib.h>

namespace vela {
namespace {

// Growth target while no delimiter is in sight: half as much again, so a
// long line costs a logarithmic number of reallocations.
constexpr size_t kGrowLimit = 0x3fffffff;

ssize_t fail(File *f, int e)
{
    orient_byte(f);
    f->flags |= kError;
    return set_errno(e);
}

} // namespace

ssize_t getdelim_unlocked(char **lineptr, size_t *n, int delim, File *f)
{
    if (!lineptr || !n)
        return fail(f, EINVAL);
    if (!*lineptr)
        *n = 0;
    size_t i = 0;
    for (;;) {
        const unsigned char *z = nullptr;
        size_t k = 0;
        if (f->rpos != f->rend) {
            z = find_byte(f->rpos, delim, (size_t)(f->rend - f->rpos));
            k = z ? (size_t)(z - f->rpos) + 1 : (size_t)(f->rend - f->rpos);
        }
        if (i + k >= *n) {
            size_t m = i + k + 2;
            if (!z && m < kGrowLimit)
                m += m / 2;
            char *tmp = (char *)realloc(*lineptr, m);
            if (!tmp) {
                m = i + k + 2;
                tmp = (char *)realloc(*lineptr, m);
            }
            if (!tmp) {
                // Keep what fits, so the caller's buffer holds a prefix.
                k = *n - i;
                __builtin_memcpy(*lineptr + i, f->rpos, k);
                f->rpos += k;
                return fail(f, ENOMEM);
            }
            *lineptr = tmp;
            *n = m;
        }
        if (k) {
            __builtin_memcpy(*lineptr + i, f->rpos, k);
            f->rpos += k;
            i += k;
        }
        if (z)
            break;
        int c = uflow(f);
        if (c == EOF) {
            if (!i || !(f->flags & kEof))
                return -1;
            break;
        }
        // No room for this byte and the terminator: push it back and let
        // the loop grow the buffer first.
        if (i + 1 >= *n) {
            *--f->rpos = (unsigned char)c;
            continue;
        }
        (*lineptr)[i++] = (char)c;
        if (c == delim)
            break;
    }
    (*lineptr)[i] = 0;
    return (ssize_t)i;
}

} // namespace vela

using namespace vela;

VELA_EXPORT ssize_t getdelim(char **lineptr, size_t *n, int delim, FILE *f)
{
    StreamGuard g(f);
    return getdelim_unlocked(lineptr, n, delim, f);
}
VELA_ALIAS(getdelim, __getdelim);

VELA_EXPORT ssize_t getline(char **lineptr, size_t *n, FILE *f)
{
    StreamGuard g(f);
    return getdelim_unlocked(lineptr, n, '\n', f);
}
