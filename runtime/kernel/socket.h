// Sockets at the kernel edge: the public socket constants, and the call
// numbers of the old socketcall multiplexer, which the public headers do
// not carry (<linux/net.h>; tests/runtime/kernel_records.sh compares them).
#pragma once

#include "runtime/syscall.h"
#include <sys/socket.h>
#include <sys/un.h>

namespace vela __attribute__((visibility("hidden"))) {

enum SocketCall : int {
    kSysSocket = 1,
    kSysBind = 2,
    kSysConnect = 3,
    kSysSendto = 11,
    kSysRecvfrom = 12,
};

// The argument block socketcall takes: six words.
constexpr int kSocketCallWords = 6;

} // namespace vela
