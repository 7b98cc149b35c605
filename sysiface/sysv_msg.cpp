// System V message queues.
#include "runtime/kernel/ipc.h"
#include <sys/msg.h>

using namespace vela;

// msgctl hands the caller's record to the kernel unconverted, so these offsets must match.
static_assert(offsetof(struct msqid_ds, msg_stime) == 48 &&
              offsetof(struct msqid_ds, __msg_cbytes) == 72, "the kernel's msqid64_ds");

VELA_EXPORT int msgget(key_t key, int flags) { return (int)finish_syscall(ipc_call(kIpcMsgget, key, flags)); }

VELA_EXPORT int msgctl(int id, int cmd, struct msqid_ds *buf)
{
    // The record travels in the pointer argument, so the third word is just 0.
    return (int)finish_syscall(ipc_call(kIpcMsgctl, id, cmd | kIpc64, 0, buf));
}

VELA_EXPORT int msgsnd(int id, const void *msg, size_t n, int flags)
{
    // Sending can block on a full queue, so this uses the _cp call, as msgrcv does, unlike msgget
    // and msgctl.
    return (int)finish_syscall(ipc_call_cp(kIpcMsgsnd, id, n, flags, msg));
}

// The multiplexer's msgrcv takes the buffer and the type as one record.
VELA_EXPORT ssize_t msgrcv(int id, void *msg, size_t n, long type, int flags)
{
    struct {
        void *msg;
        long type;
    } k = {msg, type};
    return finish_syscall(ipc_call_cp(kIpcMsgrcv, id, n, flags, &k));
}
