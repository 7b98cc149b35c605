// scandir and its two orderings.
#include "sysiface/dir.h"
#include "utilities/smoothsort.h"
#include <errno.h>
#include <stdlib.h>
#include <string.h>

using namespace vela;

namespace {

using Compare = int (*)(const struct dirent **, const struct dirent **);

// The caller's ordering of two entry pointers, for the library's sort.
struct EntryCompare {
    Compare cmp;
    int operator()(const void *a, const void *b) const
    {
        return cmp((const struct dirent **)a, (const struct dirent **)b);
    }
};

void sort_entries(struct dirent **list, size_t n, Compare cmp)
{
    Smoothsort<EntryCompare>(sizeof *list, {cmp}).sort((unsigned char *)list, n);
}

// The array never grows past this many entries (its byte size must fit a
// size_t with room to spare).
constexpr size_t kMaxEntries = 0x3fffffff;

} // namespace

// The array and the entries come from the public malloc: the caller frees
// them.  A failed read or allocation frees everything and reports -1 with
// its errno; otherwise the caller's errno is left as it was.
VELA_EXPORT int scandir(const char *path, struct dirent ***out, int (*filter)(const struct dirent *),
                        Compare cmp)
{
    long fd = open_file(AT_FDCWD, path, O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd < 0)
        return (int)finish_syscall(fd);
    DirStream *d = new_dir_stream((int)fd);
    if (!d) {
        sys(__NR_close, fd);
        return (int)set_errno(ENOMEM);
    }
    int saved = errno;
    struct dirent **list = nullptr;
    size_t n = 0, cap = 0;
    for (;;) {
        errno = 0;
        struct dirent *e = next_entry(d);
        if (!e)
            break;
        if (filter && !filter(e))
            continue;
        if (n == cap) {
            size_t grown = 2 * cap + 1;
            if (grown > kMaxEntries) {
                errno = ENOMEM;
                break;
            }
            auto **l = (struct dirent **)realloc(list, grown * sizeof(struct dirent *));
            if (!l)
                break;
            list = l;
            cap = grown;
        }
        auto *copy = (struct dirent *)malloc(e->d_reclen);
        if (!copy)
            break;
        memcpy(copy, e, e->d_reclen);
        list[n++] = copy;
    }
    int err = errno;
    sys(__NR_close, d->fd);
    free_dir_stream(d);
    if (err) {
        while (n)
            free(list[--n]);
        free(list);
        errno = err;
        return -1;
    }
    errno = saved;
    if (cmp)
        sort_entries(list, n, cmp);
    *out = list;
    return (int)n;
}

VELA_EXPORT int alphasort(const struct dirent **a, const struct dirent **b)
{
    return strcoll((*a)->d_name, (*b)->d_name);
}

VELA_EXPORT int versionsort(const struct dirent **a, const struct dirent **b)
{
    return strverscmp((*a)->d_name, (*b)->d_name);
}
