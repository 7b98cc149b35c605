// Helpers shared by the stream openers.
#pragma once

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

// Six characters of a temporary name, from 'A'-'P' and 'a'-'p'.
void random_name(char *six);

} // namespace vela
