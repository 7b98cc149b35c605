// realpath: the canonical absolute name of a path, without ".", ".." or
// symbolic links, never longer than PATH_MAX and with no buffer of that
// size allocated.
//
// The path still to resolve lies right-aligned in `rest_`; the result grows
// left to right in `out_`.  Each component is appended to the result
// tentatively and asked for with readlink, whose text is read into the free
// front of `rest_` and, for a link, prepended to what is left, so that a
// link is resolved exactly as the kernel would: relative to the directory
// that holds it, or from the root when absolute.  A result that is still
// relative at the end is joined to the working directory, whose last
// components cancel the leading ".." that nothing else cancelled.
//
// The ".." after a component that is known to be a directory is resolved
// by text; after one that is not yet known (a trailing slash or a ".."
// makes the check necessary) readlink of the tentative name tells, since
// the kernel then has to walk through it.
#include "runtime/syscall.h"
#include <errno.h>
#include <limits.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

namespace vela {
namespace {

constexpr size_t kPathMax = PATH_MAX;
constexpr int kLinkLimit = 40;

class Resolver {
public:
    // 0 with the result in out_ (of length q_), or a negative error number.
    long resolve(const char *path);
    const char *result() const { return out_; }
    size_t length() const { return q_; }

private:
    bool is_dotdot(size_t at, size_t len) const { return len == 2 && rest_[at] == '.' && rest_[at + 1] == '.'; }
    void drop_last_component();
    long join_working_directory();

    char rest_[kPathMax + 1];
    size_t p_ = 0; // where the rest begins
    char out_[kPathMax];
    size_t q_ = 0;     // result length
    size_t nup_ = 0;   // leading ".." of a relative result that nothing cancels
    bool check_dir_ = false;
    int links_ = 0;
};

// Removes the result's last component, but never the leading "/" or "//".
void Resolver::drop_last_component()
{
    while (q_ && out_[q_ - 1] != '/')
        q_--;
    if (q_ > 1 && (q_ > 2 || out_[0] != '/'))
        q_--;
}

long Resolver::resolve(const char *path)
{
    size_t l = strnlen(path, kPathMax);
    if (l == 0)
        return -ENOENT;
    if (l >= kPathMax)
        return -ENAMETOOLONG;
    p_ = sizeof rest_ - l - 1;
    memcpy(rest_ + p_, path, l + 1);

restart:
    if (rest_[p_] == '/') {
        out_[0] = '/';
        q_ = 1;
        nup_ = 0;
        check_dir_ = false;
        p_++;
        if (rest_[p_] == '/' && rest_[p_ + 1] != '/')
            out_[q_++] = '/'; // an initial double slash is kept
    }
    for (;;) {
        while (rest_[p_] == '/')
            p_++;
        size_t len = strcspn(rest_ + p_, "/");
        if (len == 0 && !check_dir_)
            break;
        if (len == 1 && rest_[p_] == '.') {
            p_++;
            continue;
        }
        size_t sep = q_ && out_[q_ - 1] != '/';
        if (q_ + sep + len >= kPathMax)
            return -ENAMETOOLONG;
        if (sep)
            out_[q_] = '/';
        memcpy(out_ + q_ + sep, rest_ + p_, len);
        out_[q_ + sep + len] = 0;
        bool up = is_dotdot(p_, len);
        p_ += len;
        if (up && q_ <= 3 * nup_) {
            nup_++;
            q_ += sep + len;
            continue;
        }
        if (!up || check_dir_) {
            long k = sys(__NR_readlink, out_, rest_, p_);
            if (k == (long)p_)
                return -ENAMETOOLONG;
            if (k == 0)
                return -ENOENT;
            if (k > 0) {
                if (++links_ == kLinkLimit)
                    return -ELOOP;
                if (rest_[k - 1] == '/')
                    while (rest_[p_] == '/')
                        p_++;
                p_ -= (size_t)k;
                memmove(rest_ + p_, rest_, (size_t)k);
                goto restart;
            }
            if (k != -EINVAL)
                return k;
        }
        check_dir_ = false;
        if (up) {
            drop_last_component();
        } else if (len) {
            q_ += sep + len;
            check_dir_ = rest_[p_] == '/';
        }
    }
    out_[q_] = 0;
    return out_[0] == '/' ? 0 : join_working_directory();
}

long Resolver::join_working_directory()
{
    // The working directory goes into rest_, which is no longer needed.
    char *cwd = rest_;
    if (!getcwd(cwd, sizeof rest_))
        return -errno;
    size_t l = strlen(cwd), skip = 0;
    for (; nup_; nup_--) {
        while (l > 1 && cwd[l - 1] != '/')
            l--;
        if (l > 1)
            l--;
        skip += 2;
        if (skip < q_)
            skip++; // the '/' after this ".."
    }
    size_t tail = q_ - skip;
    if (tail && cwd[l - 1] != '/')
        cwd[l++] = '/';
    if (l + tail >= kPathMax)
        return -ENAMETOOLONG;
    memmove(out_ + l, out_ + skip, tail + 1);
    memcpy(out_, cwd, l);
    q_ = l + tail;
    return 0;
}

} // namespace
} // namespace vela

VELA_EXPORT char *realpath(const char *__restrict path, char *__restrict resolved)
{
    if (!path) {
        vela::set_errno(EINVAL);
        return nullptr;
    }
    vela::Resolver r;
    if (long e = r.resolve(path)) {
        vela::set_errno((int)-e);
        return nullptr;
    }
    if (resolved)
        return (char *)memcpy(resolved, r.result(), r.length() + 1);
    return strdup(r.result());
}
