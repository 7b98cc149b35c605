// Line input into a caller's array.
#include "streams/file.h"
#include "streams/scan_byte.h"

using namespace vela;

VELA_EXPORT char *fgets(char *s, int n, FILE *f)
{
    StreamGuard g(f);
    // No byte is read here: n of 1 has room for the terminator only and gives an empty string,
    // while a smaller n gives null.
    if (n <= 1) {
        orient_byte(f);
        if (n < 1)
            return nullptr;
        *s = 0;
        return s;
    }
    unsigned char *p = (unsigned char *)s;
    size_t room = (size_t)n - 1;
    while (room) {
        if (f->rpos != f->rend) {
            size_t avail = (size_t)(f->rend - f->rpos);
            // The search stops at the smaller of buffered bytes and room. With n = 4 and "abcdef"
            // buffered, room is 3, so "abc" is copied and "def" stays for the next call.
            const unsigned char *z = find_byte(f->rpos, '\n', avail < room ? avail : room);
            size_t k = z ? (size_t)(z - f->rpos) + 1 : (avail < room ? avail : room);
            __builtin_memcpy(p, f->rpos, k);
            f->rpos += k;
            p += k;
            room -= k;
            if (z || !room)
                break;
        }
        int c = uflow(f);
        if (c == EOF) {
            // End of file after some data is success; a read error is not.
            if (p == (unsigned char *)s || !(f->flags & kEof))
                return nullptr;
            break;
        }
        room--;
        if ((*p++ = (unsigned char)c) == '\n')
            break;
    }
    *p = 0;
    return s;
}
VELA_ALIAS(fgets, fgets_unlocked);
