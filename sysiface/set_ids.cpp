// Changing user and group ids.  The kernel keeps credentials per thread;
// POSIX makes them per process, so every thread makes the same call
// through the all-threads call.
#include "threading/all_threads.h"
#include "runtime/signal.h"
#include <errno.h>
#include <grp.h>
#include <unistd.h>

namespace vela {
namespace {

// result: 1 until some thread has made the call, then its raw result.
struct IdChange {
    long nr, a, b, c;
    volatile long result;
};

void change_ids(void *p)
{
    IdChange *ch = (IdChange *)p;
    if (ch->result < 0)
        return;
    long r = sys(ch->nr, ch->a, ch->b, ch->c);
    // Another thread's ids have already changed and this one's cannot:
    // the process would run with mixed credentials.  End it.
    if (r && ch->result == 0) {
        set_signal_mask(SIG_BLOCK, &kAllSignals, nullptr);
        sys(__NR_kill, sys(__NR_getpid), SIGKILL);
    }
    ch->result = r;
}

int set_ids(long nr, long a, long b = 0, long c = 0)
{
    IdChange ch = {nr, a, b, c, 1};
    call_in_all_threads(change_ids, &ch);
    if (ch.result > 0)
        ch.result = -EAGAIN;
    return (int)finish_syscall(ch.result);
}

constexpr long kUnchanged = -1;

} // namespace
} // namespace vela

using namespace vela;

VELA_EXPORT int setuid(uid_t u) { return set_ids(__NR_setuid, u); }
VELA_EXPORT int setgid(gid_t g) { return set_ids(__NR_setgid, g); }
VELA_EXPORT int seteuid(uid_t u) { return set_ids(__NR_setresuid, kUnchanged, u, kUnchanged); }
VELA_EXPORT int setegid(gid_t g) { return set_ids(__NR_setresgid, kUnchanged, g, kUnchanged); }
VELA_EXPORT int setreuid(uid_t r, uid_t e) { return set_ids(__NR_setreuid, r, e); }
VELA_EXPORT int setregid(gid_t r, gid_t e) { return set_ids(__NR_setregid, r, e); }
VELA_EXPORT int setresuid(uid_t r, uid_t e, uid_t s) { return set_ids(__NR_setresuid, r, e, s); }
VELA_EXPORT int setresgid(gid_t r, gid_t e, gid_t s) { return set_ids(__NR_setresgid, r, e, s); }
VELA_EXPORT int setgroups(size_t n, const gid_t *list) { return set_ids(__NR_setgroups, (long)n, (long)list); }
