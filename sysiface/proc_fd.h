// The /proc/self/fd name of a descriptor, by which the calls that an
// O_PATH descriptor refuses are repeated on the path it names.
#pragma once

#include "runtime/base.h"

namespace vela __attribute__((visibility("hidden"))) {

// "/proc/self/fd/" (14 bytes), up to 10 digits and the terminator.
constexpr size_t kProcFdNameSize = 32;

inline void proc_fd_name(char (&buf)[kProcFdNameSize], int fd)
{
    const char prefix[] = "/proc/self/fd/";
    char *p = buf;
    for (const char *s = prefix; *s; s++)
        *p++ = *s;
    char digits[12], *d = digits + sizeof digits;
    unsigned v = (unsigned)fd;
    do
        *--d = (char)('0' + v % 10);
    while (v /= 10);
    while (d < digits + sizeof digits)
        *p++ = *d++;
    *p = 0;
}

} // namespace vela
