// Helpers shared by the stream openers.
#pragma once

#include "utilities/temp_name.h"
#include "streams/file.h"

namespace vela __attribute__((visibility("hidden"))) {

inline bool mode_has(const char *mode, char c)
{
    for (; *mode; mode++)
        if (*mode == c)
            return true;
    return false;
}

// The first mode character must be r, w or a.
inline bool valid_mode(const char *mode)
{
    return *mode == 'r' || *mode == 'w' || *mode == 'a';
}

// The stream flags a mode gives: without '+', "r..." cannot write and
// every other mode cannot read.
inline unsigned mode_stream_flags(const char *mode)
{
    if (mode_has(mode, '+'))
        return 0;
    return *mode == 'r' ? kNoWrite : kNoRead;
}

// The open flags of a valid mode (O_LARGEFILE is added by the open itself).
int mode_open_flags(const char *mode);

// fdopen, fopen and fclose for the library's own callers.
File *fdopen_internal(int fd, const char *mode);
File *fopen_internal(const char *path, const char *mode);
int fclose_internal(File *f);

// The target position of a memory stream's seek: whence picks the base
// (0, the position, the length) and the result must lie in 0..max.
// Negative (EINVAL) otherwise.
long long memory_seek_target(long long off, int whence, size_t pos, size_t len, long long max);

// The write operations of memory and cookie streams first pass the
// pending buffered bytes through themselves; false when that falls short.
inline bool write_pending_through(File *f)
{
    size_t pending = (size_t)(f->wpos - f->wbase);
    if (!pending)
        return true;
    f->wpos = f->wbase;
    return f->write(f, f->wbase, pending) == pending;
}

} // namespace vela
