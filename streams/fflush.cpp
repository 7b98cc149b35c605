// fflush: pending output to the underlying object; for input, the
// underlying position moved back to what the program consumed.
#include "streams/file.h"
#include "streams/std_streams.h"
#include "threading/descriptor.h"

namespace vela {

int flush_unlocked(File *f)
{
    if (f->wpos != f->wbase) {
        f->write(f, nullptr, 0);
        if (!f->wpos)
            return EOF;
    }
    // The result is ignored: a pipe or terminal cannot seek, and that is
    // no failure, so it must not leave ESPIPE in errno either.
    if (f->rpos != f->rend) {
        int saved = self()->errno_value;
        f->seek(f, f->rpos - f->rend, SEEK_CUR);
        self()->errno_value = saved;
    }
    f->wpos = f->wbase = f->wend = nullptr;
    f->rpos = f->rend = nullptr;
    return 0;
}

namespace {

int flush_one(File *f)
{
    StreamGuard g(f);
    return flush_unlocked(f);
}

// fflush(NULL): standard output and error when the program uses them, then
// every listed stream with pending output.  Streams that are reading are
// left alone.
int flush_all()
{
    int r = 0;
    if (File *f = standard_stream(1))
        r |= flush_one(f);
    if (File *f = standard_stream(2))
        r |= flush_one(f);
    for (File *f = *open_list_lock(); f; f = f->next) {
        StreamGuard g(f);
        if (f->wpos != f->wbase)
            r |= flush_unlocked(f);
    }
    open_list_unlock();
    return r;
}

} // namespace
} // namespace vela

using namespace vela;

VELA_EXPORT int fflush(FILE *f)
{
    return f ? flush_one(f) : flush_all();
}
VELA_ALIAS(fflush, fflush_unlocked);

VELA_EXPORT void _flushlbf() { flush_all(); }
