// fgetspent_r and sgetspent_r: shadow entries into the caller's buffer.
#include "accounts/accounts.h"
#include "accounts/fields.h"
#include <errno.h>

namespace vela {
namespace {

// Copies the record's two strings into buf: false when they do not fit.
bool copy_shadow(const spwd *src, spwd *dst, char *buf, size_t n)
{
    char *p = buf, *end = buf + n;
    spwd r = *src;
    if (!(r.sp_namp = place_string(&p, end, src->sp_namp)) || !(r.sp_pwdp = place_string(&p, end, src->sp_pwdp)))
        return false;
    *dst = r;
    return true;
}

} // namespace
} // namespace vela

using namespace vela;

// Lines that are not entries are skipped; an entry that does not fit is
// read again by the next call when the stream can seek back to it.
VELA_EXPORT int fgetspent_r(FILE *f, struct spwd *sp, char *buf, size_t size, struct spwd **res)
{
    StreamGuard g(f);
    *res = nullptr;
    long long at = tell_unlocked(f);
    LineBuffer line;
    spwd tmp;
    int err = ENOENT;
    while (read_line(f, &line)) {
        if (!parse_shadow(line.data, &tmp)) {
            at = tell_unlocked(f);
            continue;
        }
        if (copy_shadow(&tmp, sp, buf, size)) {
            *res = sp;
            err = 0;
        } else {
            err = ERANGE;
            if (at >= 0)
                seek_unlocked(f, at, SEEK_SET);
        }
        break;
    }
    if (err == ENOENT && (f->flags & kError))
        err = errno;
    free_line(&line);
    if (err)
        errno = err;
    return err;
}

// The string is one line, with or without its line feed; it is parsed in
// the caller's buffer.
VELA_EXPORT int sgetspent_r(const char *s, struct spwd *sp, char *buf, size_t size, struct spwd **res)
{
    *res = nullptr;
    size_t n = __builtin_strlen(s);
    if (size <= n)
        return errno = ERANGE;
    __builtin_memcpy(buf, s, n + 1);
    if (n && buf[n - 1] == '\n')
        buf[n - 1] = 0;
    if (!parse_shadow(buf, sp))
        return errno = EINVAL;
    *res = sp;
    return 0;
}
