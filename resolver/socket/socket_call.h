// The socket system calls: each is made directly first and, on a kernel
// that answers ENOSYS (one from before the direct calls existed on this
// processor), again through socketcall with its arguments in a block.
#pragma once

#include "runtime/kernel/socket.h"
#include <errno.h>

namespace vela __attribute__((visibility("hidden"))) {

template <class... A> long socket_call(long nr, int call, A... a)
{
    long r = sys(nr, a...);
    if (r != -ENOSYS)
        return r;
    long block[kSocketCallWords] = {arg_word(a)...};
    return sys(__NR_socketcall, call, block);
}

// The same through the cancellation-point entry.
template <class... A> long socket_call_cp(long nr, int call, A... a)
{
    long r = sys_cp(nr, a...);
    if (r != -ENOSYS)
        return r;
    long block[kSocketCallWords] = {arg_word(a)...};
    return sys_cp(__NR_socketcall, call, block);
}

// socket(2) with the fallback for kernels that reject SOCK_CLOEXEC or
// SOCK_NONBLOCK in the type: created without them, then set with fcntl.
long open_socket(int domain, int type, int protocol);

// Sets close-on-exec and non-blocking on fd as SOCK_CLOEXEC and
// SOCK_NONBLOCK in type ask, for the fallbacks of kernels without them.
void apply_type_flags(int fd, int type);

} // namespace vela
