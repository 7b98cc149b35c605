// The directory stream record behind DIR.
//
// Entries are read with getdents64 into the record's buffer, whose
// records are the public struct dirent.  Directory positions are the
// kernel's 64-bit d_off cookies, which on many file systems (hashed
// directories) use all 64 bits, while telldir returns a long of 32: a
// position that does not fit is kept in a table of the stream and telldir
// returns its index, encoded as a value below -1, so that seekdir of any
// value telldir gave returns to the same place.
#pragma once

#include "threading/lock.h"
#include "runtime/kernel/files.h"
#include <dirent.h>

namespace vela __attribute__((visibility("hidden"))) {

// Large enough that a directory of a thousand entries is read in one
// getdents64 call (and the call that reports its end).
constexpr size_t kDirBufferSize = 32768;

struct DirStream {
    long long pos;          // d_off of the last entry returned; 0 at the start
    int fd;
    int buf_pos, buf_end;   // the unread part of buf
    volatile int lock;      // readdir_r, rewinddir, seekdir, telldir
    long long *far_pos;     // positions telldir could not return as they are
    unsigned far_count, far_cap;
    unsigned far_last;      // the slot telldir or seekdir used last
    alignas(8) unsigned char buf[kDirBufferSize];
};

// The kernel's getdents64 record is the public struct dirent.
static_assert(offsetof(struct dirent, d_off) == 8 && offsetof(struct dirent, d_reclen) == 16 &&
              offsetof(struct dirent, d_type) == 18 && offsetof(struct dirent, d_name) == 19);

// A new stream on a directory descriptor, or null (ENOMEM) with fd left
// open.
DirStream *new_dir_stream(int fd);

// Ends a stream: its descriptor is the caller's to close.
void free_dir_stream(DirStream *d);

// The next entry, or null at the end (errno untouched) or on an error
// (errno set).
struct dirent *next_entry(DirStream *d);

// Moves the stream to a kernel position and empties its buffer.
void reposition(DirStream *d, long long pos);

} // namespace vela

struct __dirstream : vela::DirStream {};
