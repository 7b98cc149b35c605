// perror: "s: message\n" on standard error.  The message is taken before
// anything is written, since the writes may change errno.  perror does not
// decide the orientation of standard error: it is put back afterwards.
#include "streams/file.h"
#include "runtime/strerror.h"
#include "threading/descriptor.h"

using namespace vela;

VELA_EXPORT void perror(const char *s)
{
    Thread *t = self();
    const char *msg = translate_message(error_text(t->errno_value), kLcMessages, t->locale);
    File *f = &stderr_file;
    StreamGuard g(f);
    int mode = f->mode;
    LocaleRecord *loc = f->locale;
    if (s && *s) {
        write_bytes(f, (const unsigned char *)s, __builtin_strlen(s));
        write_bytes(f, (const unsigned char *)": ", 2);
    }
    write_bytes(f, (const unsigned char *)msg, __builtin_strlen(msg));
    putc_unlocked_inline('\n', f);
    f->mode = mode;
    f->locale = loc;
}
