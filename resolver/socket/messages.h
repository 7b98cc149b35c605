// What recvmsg and recvmmsg share: the rewriting of the kernel's 32-bit
// time-stamp control messages into the 64-bit form of this library's
// struct timeval and struct timespec.
#pragma once

#include "resolver/socket/socket_call.h"

namespace vela __attribute__((visibility("hidden"))) {

// For every SO_TIMESTAMP or SO_TIMESTAMPNS message of the old 32-bit kind
// in m's control data, appends the same time as a message of the 64-bit
// kind after the last one, while room lasts (MSG_CTRUNC otherwise).
// `capacity` is the control buffer's size as the caller gave it: the
// kernel leaves only the part it used in msg_controllen.
void convert_timestamps(struct msghdr *m, size_t capacity);

} // namespace vela
