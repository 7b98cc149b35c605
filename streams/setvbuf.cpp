// Buffering control.  Neither locks nor flushes: the standard wants these
// called before the first operation on the stream.
#include "streams/file.h"

using namespace vela;

VELA_EXPORT int setvbuf(FILE *f, char *buf, int mode, size_t size)
{
    f->lbf = -1;
    if (mode == _IONBF) {
        f->buf_size = 0;
    } else if (mode == _IOLBF || mode == _IOFBF) {
        // The first bytes of the caller's array become the unget reserve.
        if (buf && size >= kUngetReserve) {
            f->buf = (unsigned char *)buf + kUngetReserve;
            f->buf_size = size - kUngetReserve;
        }
        if (mode == _IOLBF && f->buf_size)
            f->lbf = '\n';
    } else {
        return -1;
    }
    f->flags |= kBufferSet;
    return 0;
}

VELA_EXPORT void setbuf(FILE *f, char *buf)
{
    setvbuf(f, buf, buf ? _IOFBF : _IONBF, BUFSIZ);
}

VELA_EXPORT void setbuffer(FILE *f, char *buf, size_t size)
{
    setvbuf(f, buf, buf ? _IOFBF : _IONBF, size);
}

VELA_EXPORT void setlinebuf(FILE *f) { setvbuf(f, nullptr, _IOLBF, 0); }
