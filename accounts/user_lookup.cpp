// Users by name or uid: /etc/passwd first, then the cache daemon for
// users the file does not have.
#include "accounts/accounts.h"
#include "accounts/fields.h"
#include "threading/thread.h"
#include <errno.h>
#include <stdlib.h>

namespace vela {

namespace {

// Header words of a user reply.
enum : size_t { kFound = 1, kNameLen, kPasswdLen, kUid, kGid, kGecosLen, kDirLen, kShellLen };
static_assert(kShellLen + 1 == kUserReplyWords);
// The largest length a reply may announce, so that the sum of a reply's
// lengths cannot wrap.
constexpr uint32_t kMaxReplyLength = 0x1ffffffe;
constexpr int kUserStrings = 5;

// Reads the strings of a found user into the line buffer.
int read_user(File *f, const int32_t *h, const char *name, uid_t uid, passwd *pw, LineBuffer *line)
{
    constexpr size_t at[kUserStrings] = {kNameLen, kPasswdLen, kGecosLen, kDirLen, kShellLen};
    uint32_t len[kUserStrings], any = 0;
    size_t total = 0;
    for (int i = 0; i < kUserStrings; i++) {
        len[i] = (uint32_t)h[at[i]];
        if (!len[i])
            return EIO;
        any |= len[i];
        total += len[i];
    }
    if (any > kMaxReplyLength)
        return ENOMEM;
    if (!reserve_line(line, total))
        return ENOMEM;
    if (read_bytes(f, (unsigned char *)line->data, total) != total)
        return f->flags & kError ? errno : EIO;
    char *s[kUserStrings], *p = line->data;
    for (int i = 0; i < kUserStrings; i++) {
        // Exactly one NUL, at the end of its announced length.
        if (__builtin_strnlen(p, len[i]) != len[i] - 1)
            return EIO;
        s[i] = p;
        p += len[i];
    }
    *pw = {s[0], s[1], (uid_t)h[kUid], (gid_t)h[kGid], s[2], s[3], s[4]};
    if (name ? __builtin_strcmp(pw->pw_name, name) != 0 : pw->pw_uid != uid)
        return EIO;
    return 0;
}

int user_from_cache(const char *name, uid_t uid, passwd *pw, LineBuffer *line, passwd **res)
{
    char idkey[12];
    if (!name)
        id_key(uid, idkey);
    CacheStream cs;
    int32_t h[kUserReplyWords];
    bool swap;
    File *f = cache_query(&cs, name ? kCacheUserByName : kCacheUserById, name ? name : idkey, h,
                          kUserReplyWords, &swap);
    if (!f)
        return errno;
    int err = h[kFound] ? read_user(f, h, name, uid, pw, line) : 0;
    if (!err && h[kFound])
        *res = pw;
    close_caller_buffer(f);
    return err;
}

} // namespace

int lookup_user(const char *name, uid_t uid, passwd *pw, LineBuffer *line, passwd **res)
{
    CancelOff no_cancel;
    int saved = errno;
    *res = nullptr;
    File rec;
    unsigned char array[kUngetReserve + kScanBuffer];
    int err = 0;
    if (File *f = open_caller_buffer("/etc/passwd", &rec, array, sizeof array)) {
        size_t nlen = name ? __builtin_strlen(name) : 0;
        while (read_line(f, line)) {
            char *s = line->data;
            // Most lines end here, unparsed.
            unsigned id;
            if (name ? __builtin_strncmp(s, name, nlen) != 0 || s[nlen] != ':' : !peek_id(s, &id) || id != uid)
                continue;
            if (parse_passwd(s, pw) && (name ? !__builtin_strcmp(pw->pw_name, name) : pw->pw_uid == uid)) {
                *res = pw;
                break;
            }
        }
        if (!*res && (f->flags & kError))
            err = errno;
        close_caller_buffer(f);
    } else {
        err = errno;
    }
    if (!*res && (!err || err == ENOENT || err == ENOTDIR))
        err = user_from_cache(name, uid, pw, line, res);
    if (!err)
        errno = saved;
    return err;
}

// The caller's buffer must hold the record's strings, and no more: a long
// line elsewhere in the file, which the lookup's line buffer had to hold
// on the way, does not make a short record need a long buffer.
int user_r(const char *name, uid_t uid, passwd *pw, char *buf, size_t size, passwd **res)
{
    LineBuffer line;
    passwd tmp, *found;
    int err = lookup_user(name, uid, &tmp, &line, &found);
    *res = nullptr;
    if (!err && found) {
        if (!copy_passwd(&tmp, pw, buf, size))
            err = ERANGE;
        else
            *res = pw;
    }
    free_line(&line);
    if (err)
        errno = err;
    return err;
}

} // namespace vela
