// Weak references to the standard stream records, for the code that must
// visit them only when the program uses them (the flush at exit, fflush of
// every stream, the switch to locking at the first thread): in a static
// program a stream that nothing else names is not linked in and reads as
// null here.
#pragma once

#include "streams/file.h"

namespace vela __attribute__((visibility("hidden"))) {

extern File stdin_file __attribute__((weak));
extern File stdout_file __attribute__((weak));
extern File stderr_file __attribute__((weak));

// The three in the order the flushes visit them, null for absent ones.
inline File *standard_stream(int i)
{
    File *s[3] = {&stdin_file, &stdout_file, &stderr_file};
    return s[i];
}

} // namespace vela
