// tmpfile: an anonymous file, unlinked as soon as it is created.
#include "streams/creation.h"
#include "runtime/kernel/files.h"

namespace vela {
// Tries up to 100 random names until an exclusive create succeeds, then unlinks the name and wraps
// the descriptor in a stream.
constexpr int kAttempts = 100;
}

using namespace vela;

VELA_EXPORT FILE *tmpfile()
{
    char name[] = "/tmp/tmpfile_XXXXXX";
    long fd = 0;
    for (int i = 0; i < kAttempts; i++) {
        // Seven back from the array's end is the first X, before the NUL.
        random_name(name + sizeof name - 7);
        fd = open_file(AT_FDCWD, name, O_RDWR | O_CREAT | O_EXCL, 0600);
        if (fd < 0)
            continue;
        sys(__NR_unlink, name);
        File *f = fdopen_internal((int)fd, "w+");
        if (!f)
            sys(__NR_close, fd);
        return f;
    }
    // Only the last attempt's error is reported.
    set_errno((int)-fd);
    return nullptr;
}
VELA_ALIAS(tmpfile, tmpfile64);
