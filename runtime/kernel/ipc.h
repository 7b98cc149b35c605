// System V IPC at the kernel edge: the call numbers of the ipc
// multiplexer (<linux/ipc.h>; the public headers have none), and the
// version word msgrcv's old form wants.  The records themselves are the
// public ones: <sys/msg.h>, <sys/sem.h> and <sys/shm.h> lay them out as
// the kernel's 64-bit (IPC_64) records.
#pragma once

#include "runtime/syscall.h"

namespace vela __attribute__((visibility("hidden"))) {

enum IpcCall : int {
    kIpcSemop = 1, kIpcSemget = 2, kIpcSemctl = 3, kIpcSemtimedop = 4,
    kIpcMsgsnd = 11, kIpcMsgrcv = 12, kIpcMsgget = 13, kIpcMsgctl = 14,
    kIpcShmat = 21, kIpcShmdt = 22, kIpcShmget = 23, kIpcShmctl = 24,
};

// The control calls' flag for the 64-bit records.
constexpr int kIpc64 = 0x100;

// semget's limit on the number of semaphores in a set (the kernel's
// SEMMSL ceiling).
constexpr int kSemMaxPerSet = 65535;

// Message-queue notification through a netlink socket (<linux/mqueue.h>):
// the kernel sends a cookie of this many bytes, whose last byte says why.
constexpr size_t kMqCookieBytes = 32;
constexpr unsigned char kMqNotifyWoken = 1;

template <class... A> inline long ipc_call(IpcCall call, A... a)
{
    return sys(__NR_ipc, (int)call, a...);
}

template <class... A> inline long ipc_call_cp(IpcCall call, A... a)
{
    return sys_cp(__NR_ipc, (int)call, a...);
}

} // namespace vela
