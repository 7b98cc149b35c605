// Standard output: descriptor 1, line-buffered on a terminal and fully
// buffered otherwise.  The choice is made with one TIOCGWINSZ probe at the
// first flush; until then the line-buffering character is '\n', so the
// first line always goes out at its newline.  setvbuf before any output
// suppresses the probe.
#include "streams/file.h"
#include "runtime/kernel/files.h"

namespace vela {
namespace {
unsigned char stdout_buffer[kUngetReserve + kBufSize];

size_t probing_write(File *f, const unsigned char *buf, size_t len)
{
    f->write = fd_write;
    if (!(f->flags & kBufferSet) && !is_terminal(f->fd))
        f->lbf = -1;
    return fd_write(f, buf, len);
}
} // namespace

File stdout_file = {
    .flags = kPermanent | kNoRead,
    .close = fd_close,
    .write = probing_write,
    .seek = fd_seek,
    .buf = stdout_buffer + kUngetReserve,
    .buf_size = kBufSize,
    .fd = 1,
    .lock = -1,
    .lbf = '\n',
};
} // namespace vela

extern "C" {
extern VELA_PUBLIC FILE *const stdout;
FILE *const stdout = &vela::stdout_file;
}
