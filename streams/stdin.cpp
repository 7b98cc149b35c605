// Standard input: descriptor 0, fully buffered, never written.
#include "streams/file.h"

namespace vela {
namespace {
// Sets up the stdin record on static storage. Its buf starts kUngetReserve bytes into this array,
// so ungetc can step back below buf.
unsigned char stdin_buffer[kUngetReserve + kBufSize];
}

File stdin_file = {
    .flags = kPermanent | kNoWrite,
    .close = fd_close,
    .read = fd_read,
    .seek = fd_seek,
    .buf = stdin_buffer + kUngetReserve,
    .buf_size = kBufSize,
    .fd = 0,
    .lock = -1,
    .lbf = 0,
};
} // namespace vela

extern "C" {
extern VELA_PUBLIC FILE *const stdin;
FILE *const stdin = &vela::stdin_file;
}
