// fgetln: a line handed out from the stream's own memory.
#include "streams/file.h"
#include "streams/scan_byte.h"

namespace vela {
ssize_t getdelim_unlocked(char **lineptr, size_t *n, int delim, File *f);
}

using namespace vela;

// The result stays valid until the next operation on f: it points into
// the stream buffer when the whole line is buffered, else into the line
// buffer that fclose frees.
VELA_EXPORT char *fgetln(FILE *f, size_t *lenp)
{
    StreamGuard g(f);
    ungetc_unlocked(getc_unlocked_inline(f), f);
    if (f->rpos != f->rend) {
        if (const unsigned char *z = find_byte(f->rpos, '\n', (size_t)(f->rend - f->rpos))) {
            char *line = (char *)f->rpos;
            *lenp = (size_t)(z - f->rpos) + 1;
            f->rpos = (unsigned char *)z + 1;
            return line;
        }
    }
    size_t size = 0;
    ssize_t l = getdelim_unlocked(&f->getln_buf, &size, '\n', f);
    if (l <= 0)
        return nullptr;
    *lenp = (size_t)l;
    return f->getln_buf;
}
