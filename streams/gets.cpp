// gets: a line of standard input with no limit (the caller's array must be
// large enough; the interface cannot know).
#include "streams/file.h"
#include "streams/scan_byte.h"

using namespace vela;

VELA_EXPORT char *gets(char *s)
{
    File *f = &stdin_file;
    StreamGuard g(f);
    unsigned char *p = (unsigned char *)s;
    for (;;) {
        if (f->rpos != f->rend) {
            size_t avail = (size_t)(f->rend - f->rpos);
            const unsigned char *z = find_byte(f->rpos, '\n', avail);
            size_t k = z ? (size_t)(z - f->rpos) : avail;
            __builtin_memcpy(p, f->rpos, k);
            p += k;
            f->rpos += k;
            if (z) {
                f->rpos++;
                break;
            }
        }
        int c = uflow(f);
        if (c == EOF) {
            if (p == (unsigned char *)s || !(f->flags & kEof))
                return nullptr;
            break;
        }
        if (c == '\n')
            break;
        *p++ = (unsigned char)c;
    }
    *p = 0;
    return s;
}
