// Standard error: descriptor 2, unbuffered (only the unget reserve).
#include "streams/file.h"

namespace vela {
namespace {
unsigned char stderr_buffer[kUngetReserve];
}

File stderr_file = {
    .flags = kPermanent | kNoRead,
    .close = fd_close,
    .write = fd_write,
    .seek = fd_seek,
    .buf = stderr_buffer + kUngetReserve,
    .buf_size = 0,
    .fd = 2,
    .lock = -1,
    .lbf = -1,
};
} // namespace vela

extern "C" {
extern VELA_PUBLIC FILE *const stderr;
FILE *const stderr = &vela::stderr_file;
}
