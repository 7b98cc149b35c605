// tmpnam and tempnam: names that did not exist when they were chosen.  A
// name is free when readlink fails with ENOENT (one system call, and no
// difference between files, directories and dangling links).
#include "streams/creation.h"
#include "runtime/syscall.h"
#include <errno.h>
#include <stdlib.h>

namespace vela {
namespace {

constexpr int kAttempts = 100;
constexpr size_t kPathMax = 4095;

bool name_is_free(const char *name)
{
    char c;
    return sys(__NR_readlink, name, &c, 1) == -ENOENT;
}

char tmpnam_static[L_tmpnam];

} // namespace
} // namespace vela

using namespace vela;

VELA_EXPORT char *tmpnam(char *buf)
{
    char name[] = "/tmp/tmpnam_XXXXXX";
    static_assert(sizeof name <= L_tmpnam);
    for (int i = 0; i < kAttempts; i++) {
        random_name(name + sizeof name - 7);
        if (name_is_free(name)) {
            if (!buf)
                buf = tmpnam_static;
            __builtin_memcpy(buf, name, sizeof name);
            return buf;
        }
    }
    set_errno(EEXIST);
    return nullptr;
}

VELA_EXPORT char *tempnam(const char *dir, const char *pfx)
{
    if (!dir)
        dir = "/tmp";
    if (!pfx)
        pfx = "temp";
    size_t dl = __builtin_strlen(dir), pl = __builtin_strlen(pfx);
    // dir "/" pfx "_" XXXXXX NUL
    if (dl + pl + 8 > kPathMax) {
        set_errno(ENAMETOOLONG);
        return nullptr;
    }
    char name[kPathMax + 1];
    __builtin_memcpy(name, dir, dl);
    name[dl] = '/';
    __builtin_memcpy(name + dl + 1, pfx, pl);
    name[dl + 1 + pl] = '_';
    char *x = name + dl + pl + 2;
    x[6] = 0;
    for (int i = 0; i < kAttempts; i++) {
        random_name(x);
        if (name_is_free(name)) {
            size_t l = dl + pl + 9;
            char *r = (char *)malloc(l);
            if (r)
                __builtin_memcpy(r, name, l);
            return r;
        }
    }
    set_errno(EEXIST);
    return nullptr;
}
