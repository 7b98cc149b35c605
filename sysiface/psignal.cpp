// psignal: "msg: description\n" on standard error, as perror does for
// errno.  It decides neither the orientation of standard error nor, when
// the output goes well, errno.
#include "sysiface/signal.h"
#include "runtime/strerror.h"
#include "streams/file.h"
#include "threading/descriptor.h"

using namespace vela;

static bool put(File *f, const char *s)
{
    size_t n = __builtin_strlen(s);
    return write_bytes(f, (const unsigned char *)s, n) == n;
}

static void print_signal(int sig, const char *msg)
{
    Thread *t = self();
    const char *text = message_for_locale(signal_text(sig), kLcMessages, t->locale);
    int saved_errno = t->errno_value;
    File *f = &stderr_file;
    StreamGuard g(f);
    int mode = f->mode;
    LocaleRecord *loc = f->locale;
    bool ok = true;
    if (msg)
        ok = put(f, msg) && put(f, ": ");
    ok = ok && put(f, text) && putc_unlocked_inline('\n', f) != EOF;
    f->mode = mode;
    f->locale = loc;
    if (ok)
        t->errno_value = saved_errno;
}

VELA_EXPORT void psignal(int sig, const char *msg) { print_signal(sig, msg); }
VELA_EXPORT void psiginfo(const siginfo_t *info, const char *msg) { print_signal(info->si_signo, msg); }
