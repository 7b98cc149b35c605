// The stream record and the internal interface of the stream layer.
//
// Every kind of stream (descriptors, pipes, memory buffers, user cookies,
// the caller-buffer streams of the configuration readers, the temporary
// streams of sprintf and sscanf) is one record with a buffer, four
// operations and some state.  The record's layout is the library's own
// ABI: the public header only names `struct _IO_FILE`.
//
// Buffer states: idle (no read or write pointers), reading (rpos and rend
// set, write pointers null) or writing (wbase, wpos and wend set, read
// pointers null).  Every buffer has an unget reserve of kUngetReserve
// bytes just before `buf`.
#pragma once

#include "runtime/base.h"
#include <stdio.h>

namespace vela __attribute__((visibility("hidden"))) {
struct LocaleRecord;
struct Thread;
} // namespace vela

struct _IO_FILE {
    unsigned flags;
    unsigned char *rpos, *rend;           // reading: next byte, end of valid input
    int (*close)(_IO_FILE *);
    unsigned char *wend, *wpos;           // writing: end of room, next byte
    unsigned char *reserved_1;            // always null
    unsigned char *wbase;                 // start of output not yet written
    // Fills buf (and possibly the stream buffer); 0 at end of file or on
    // error, after setting the matching flag.
    size_t (*read)(_IO_FILE *, unsigned char *buf, size_t len);
    // Writes the pending bytes (wbase..wpos) then buf; len on success,
    // leaving an empty buffer in writing state.  On failure: error flag set,
    // write pointers cleared, returns how much of buf went out.  (f, 0, 0)
    // is the flush request.
    size_t (*write)(_IO_FILE *, const unsigned char *buf, size_t len);
    long long (*seek)(_IO_FILE *, long long off, int whence);
    unsigned char *buf;                   // the unget reserve lies just before
    size_t buf_size;                      // 0: unbuffered
    _IO_FILE *prev, *next;                // open-stream list
    int fd;                               // -1 for streams without one
    int pipe_pid;                         // popen child
    long lockcount;                       // depth of flockfile
    int mode;                             // orientation: <0 byte, 0 undecided, >0 wide
    volatile int lock;                    // stream lock word (below)
    int lbf;                              // '\n' when line-buffered, else -1
    void *cookie;                         // private data of the stream kind
    long long reserved_2;
    char *getln_buf;                      // fgetln's line buffer, freed by fclose
    void *reserved_3;
    unsigned char *shend;                 // scanner: take bytes directly up to here
    long long shlim, shcnt;               // scanner: limit and count
    _IO_FILE *prev_locked, *next_locked;  // the holder thread's locked-stream list
    vela::LocaleRecord *locale;           // fixed when the stream turned wide
};

namespace vela __attribute__((visibility("hidden"))) {

using File = _IO_FILE;

static_assert(sizeof(File) == 144);
static_assert(offsetof(File, buf) == 44);
static_assert(offsetof(File, fd) == 60);
static_assert(offsetof(File, lock) == 76);
static_assert(offsetof(File, cookie) == 84);
static_assert(offsetof(File, shend) == 104);
static_assert(offsetof(File, shlim) == 112);
static_assert(offsetof(File, locale) == 136);

constexpr size_t kBufSize = 1024;          // BUFSIZ
constexpr size_t kUngetReserve = 8;

// Stream flags.
constexpr unsigned kPermanent = 1;   // static or caller-owned: fclose never frees it
constexpr unsigned kNoRead = 4;
constexpr unsigned kNoWrite = 8;
constexpr unsigned kEof = 16;
constexpr unsigned kError = 32;
constexpr unsigned kBufferSet = 64;  // setvbuf was called: no terminal probe
constexpr unsigned kAppend = 128;

// Stream lock word: -1 locking disabled, 0 free, a thread id held, with
// kLockWaiters other threads may sleep on it; kLockWaiters alone means
// the holder exited holding an explicit lock (orphaned for ever).
constexpr int kLockWaiters = 0x40000000;
// Marks a stream busy for one byte of the getc/putc fast path: no thread id.
constexpr int kLockBusyByte = 0x3fffffff;

// The standard streams.
extern File stdin_file, stdout_file, stderr_file;

// ---- Locking -------------------------------------------------------------

// Takes the stream lock; 1 if it took it, 0 if the caller already held it.
int lock_stream(File *f);
// Releases the lock and wakes one sleeper if needed.
void unlock_stream(File *f);

// Locks f for a scope when its lock word is not negative, and releases it
// at the end only if this guard took it.
class StreamGuard {
public:
    explicit StreamGuard(File *f) : f_(f), took_(f->lock >= 0 ? lock_stream(f) : 0) {}
    ~StreamGuard()
    {
        if (took_)
            unlock_stream(f_);
    }
    StreamGuard(const StreamGuard &) = delete;
    StreamGuard &operator=(const StreamGuard &) = delete;

private:
    File *f_;
    int took_;
};

// The lock word of a stream made now: -1 while the process has never been
// multi-threaded, else 0.
int initial_lock_word();

// Called when the process creates its first thread: every listed stream
// and every standard stream with a negative lock word gets 0.
void stdio_enable_locking();
// Called when thread t exits: streams still explicitly locked by it stay
// locked for good (lock word kLockWaiters alone).
void stdio_orphan_locks(Thread *t);

// ---- The open-stream list -----------------------------------------------

// Takes the list lock and returns the head's address.
File **open_list_lock();
void open_list_unlock();
// Inserts f at the head under the lock; returns f.
File *open_list_add(File *f);
// Removes f under the lock.
void open_list_remove(File *f);
// Removes f from the calling thread's locked-stream list.
void unlist_locked(File *f);

// ---- Buffer discipline ----------------------------------------------------

// 0, or EOF when reading is not allowed (error flag set) or end of file is
// flagged.
int to_read(File *f);
// 0, or EOF when writing is not allowed (error flag set).
int to_write(File *f);
// __overflow: stores c or writes the pending bytes plus c; c or EOF.
int put_overflow(File *f, int c);
// __uflow: switches to reading and reads one byte; the byte or EOF.
int uflow(File *f);

// One byte, no locking.
inline int getc_unlocked_inline(File *f)
{
    return f->rpos != f->rend ? *f->rpos++ : uflow(f);
}
inline int putc_unlocked_inline(int c, File *f)
{
    unsigned char b = (unsigned char)c;
    if ((int)b != f->lbf && f->wpos != f->wend)
        return *f->wpos++ = b;
    return put_overflow(f, b);
}

// The block writer (the core of fwrite, used by fputs and printf): writes
// l bytes through the buffer, flushing up to the last newline on a
// line-buffered stream.  Returns the count written.  No locking.
size_t write_bytes(File *f, const unsigned char *s, size_t l);
// The byte count of n objects of size bytes for fread and fwrite; false
// when it does not fit in a size_t (no such object can exist).
inline bool block_length(size_t size, size_t n, size_t *l)
{
    return !__builtin_mul_overflow(size, n, l);
}
// fread's core without locking: bytes obtained.
size_t read_bytes(File *f, unsigned char *d, size_t l);
// fflush of one stream, the caller holding its lock: 0 or EOF.
int flush_unlocked(File *f);
// ungetc without locking.
int ungetc_unlocked(int c, File *f);

// Sets an undecided orientation to byte (every byte operation does).
inline void orient_byte(File *f) { f->mode |= f->mode - 1; }

// ---- Wide I/O (multibyte conversion through the stream's locale) --------

// fwide without locking: gives the stream a locale the first time a
// non-zero mode is asked for; returns the orientation.
int fwide_unlocked(File *f, int mode);
// __fgetwc_unlocked / __fputwc_unlocked / ungetwc without locking.
unsigned fgetwc_unlocked_internal(File *f);
unsigned fputwc_unlocked_internal(unsigned c, File *f);
unsigned ungetwc_unlocked(unsigned c, File *f);

// ---- Descriptor operations ---------------------------------------------

// One readv into the caller's buffer and the stream buffer.
size_t fd_read(File *f, unsigned char *buf, size_t len);
// One writev of the pending bytes and buf.
size_t fd_write(File *f, const unsigned char *buf, size_t len);
long long fd_seek(File *f, long long off, int whence);
int fd_close(File *f);

// ---- Seeking --------------------------------------------------------------

// fseeko and ftello with the caller holding the lock.
int seek_unlocked(File *f, long long off, int whence);
long long tell_unlocked(File *f);

// ---- Temporary and caller-buffer streams ----------------------------------

// Prepares a record on the caller's stack for sprintf, dprintf, sscanf and
// the number scanners: all zero, no descriptor (-1), never locked (lock
// word -1), not line-buffered; the caller sets buffer and operations.  It
// is never put on the open-stream list.
inline void init_temp_stream(File *f)
{
    __builtin_memset(f, 0, sizeof *f);
    f->fd = -1;
    f->lock = -1;
    f->lbf = -1;
}

// Opens path read-only on the caller's record, using the caller's array
// (the first kUngetReserve bytes become the unget reserve, the rest the
// buffer).  Nothing is allocated and the stream is not listed.  Returns f,
// or null with errno set.
File *open_caller_buffer(const char *path, File *f, unsigned char *array, size_t len);
// The same stream on a descriptor the caller opened.
File *caller_buffer_on(File *f, unsigned char *array, size_t len, int fd);
// Closes the descriptor of such a stream; the close operation's result.
int close_caller_buffer(File *f);

// getdelim on a stream whose lock the caller holds, or which has none.
ssize_t getdelim_unlocked(char **lineptr, size_t *n, int delim, File *f);

// ---- Exit ----------------------------------------------------------------

// The exit-time flush (declared weak in runtime/start.h): flushes every
// stream and leaves every lock held.
void stdio_exit();

} // namespace vela
