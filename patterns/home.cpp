// Home directories for glob's tilde expansion.
//
// The account database has no lookup functions of its own yet, so this
// reads the passwd file itself: one mapping of the file and a scan of its
// lines for the name (or, for a bare "~" without HOME, the real user id).
// When getpwnam_r exists, this file is where glob starts calling it.
#include "patterns/home.h"
#include "runtime/env.h"
#include "runtime/kernel/memory.h"
#include "text/locale.h"
#include "utilities/string_ops.h"
#include <errno.h>

namespace vela {

namespace {

constexpr char kPasswdFile[] = "/etc/passwd";
constexpr int kHomeField = 5;  // name:password:uid:gid:gecos:home:shell

bool is_digit(unsigned c) { return c - '0' < 10; }

// Whether the passwd line [s, e) is the wanted account: by name when user
// is given, else by uid.
bool is_account(const char *s, const char *e, const char *user, size_t len, unsigned uid)
{
    const char *colon = (const char *)find_byte(s, ':', (size_t)(e - s));
    if (!colon)
        return false;
    if (user)
        return (size_t)(colon - s) == len && !compare_memory(s, user, len);
    const char *p = (const char *)find_byte(colon + 1, ':', (size_t)(e - colon - 1));
    if (!p || ++p == e)
        return false;
    unsigned v = 0;
    for (; p < e && *p != ':'; p++) {
        if (!is_digit((unsigned char)*p) || v > (~0u - 9) / 10)
            return false;
        v = v * 10 + (unsigned)(*p - '0');
    }
    return p < e && v == uid;
}

} // namespace

int home_directory(const char *user, size_t len, char *out, size_t cap, size_t *out_len)
{
    if (!user) {
        if (const char *home = env_lookup("HOME")) {
            size_t n = string_length(home);
            if (n >= cap)
                return ENAMETOOLONG;
            copy_memory(out, home, n);
            *out_len = n;
            return 0;
        }
    }
    size_t size;
    const char *file = (const char *)map_whole_file(kPasswdFile, &size);
    if (!file)
        return ENOENT;
    unsigned uid = user ? 0 : (unsigned)sys(__NR_getuid);
    int result = ENOENT;
    for (const char *s = file, *end = file + size; s < end;) {
        const char *e = (const char *)find_byte(s, '\n', (size_t)(end - s));
        if (!e)
            e = end;
        if (is_account(s, e, user, len, uid)) {
            const char *f = s;
            for (int i = 0; i < kHomeField && f; i++)
                if ((f = (const char *)find_byte(f, ':', (size_t)(e - f))))
                    f++;
            if (f) {
                const char *fe = (const char *)find_byte(f, ':', (size_t)(e - f));
                size_t n = (size_t)((fe ? fe : e) - f);
                if (n < cap) {
                    copy_memory(out, f, n);
                    *out_len = n;
                    result = 0;
                } else {
                    result = ENAMETOOLONG;
                }
            }
            break;
        }
        s = e + 1;
    }
    sys(__NR_munmap, file, size);
    return result;
}

} // namespace vela
