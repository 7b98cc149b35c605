// Switching a stream between reading and writing, and the flush at exit.
//
// The exit-time flush lives here because every stream that holds pending
// output or buffered input has passed through one of these switches: a
// static program that links them therefore links the flush too, and one
// that never touches a stream carries neither.
#include "streams/file.h"
#include "streams/std_streams.h"
#include <stdio.h>

namespace vela {

int to_read(File *f)
{
    orient_byte(f);
    if (f->wpos != f->wbase)
        f->write(f, nullptr, 0);
    f->wpos = f->wbase = f->wend = nullptr;
    if (f->flags & kNoRead) {
        f->flags |= kError;
        return EOF;
    }
    f->rpos = f->rend = f->buf + f->buf_size;
    return (f->flags & kEof) ? EOF : 0;
}

int to_write(File *f)
{
    orient_byte(f);
    if (f->flags & kNoWrite) {
        f->flags |= kError;
        return EOF;
    }
    // Unread buffered input is dropped without a seek.
    f->rpos = f->rend = nullptr;
    f->wpos = f->wbase = f->buf;
    f->wend = f->buf + f->buf_size;
    return 0;
}

namespace {

// Pending output goes out; for input, the descriptor's offset is moved back
// to just after the last byte the program consumed.
void settle(File *f)
{
    if (f->lock >= 0)
        lock_stream(f);
    if (f->wpos != f->wbase)
        f->write(f, nullptr, 0);
    if (f->rpos != f->rend)
        f->seek(f, f->rpos - f->rend, SEEK_CUR);
}

} // namespace

// Takes the list lock and every stream lock and releases none: threads that
// touch a stream while the process ends wait until it is gone.
void stdio_exit()
{
    for (File *f = *open_list_lock(); f; f = f->next)
        settle(f);
    for (int i = 0; i < 3; i++)
        if (File *f = standard_stream(i))
            settle(f);
}

} // namespace vela
