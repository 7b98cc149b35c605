// Groups by name or gid: /etc/group first, then the cache daemon for
// groups the file does not have.
#include "accounts/accounts.h"
#include "alloc/private.h"
#include "accounts/fields.h"
#include "threading/thread.h"
#include <errno.h>

namespace vela {

namespace {

// Header words of a group reply; the member lengths follow it.
enum : size_t { kFound = 1, kNameLen, kPasswdLen, kGid, kMemberCount };
static_assert(kMemberCount + 1 == kGroupReplyWords);
constexpr uint32_t kMaxReplyLength = 0x1ffffffe;
// The member lengths are read into the member array before it holds the
// pointers to the names, one word per entry.
static_assert(sizeof(char *) == sizeof(int32_t));

// A string of the reply: exactly one NUL, at the end of its length.
bool whole_string(const char *p, uint32_t len) { return __builtin_strnlen(p, len) == len - 1; }

int read_group(File *f, const int32_t *h, bool swap, const char *name, gid_t gid, group *gr, LineBuffer *line,
               MemberArray *mem)
{
    uint32_t nlen = (uint32_t)h[kNameLen], plen = (uint32_t)h[kPasswdLen], count = (uint32_t)h[kMemberCount];
    if (!nlen || !plen)
        return EIO;
    if ((nlen | plen) > kMaxReplyLength)
        return ENOMEM;
    size_t entries;
    if (__builtin_add_overflow(count, 1u, &entries) || entries > SIZE_MAX / sizeof(char *))
        return ENOMEM;
    if (entries > mem->cap) {
        char **a = (char **)private_realloc(mem->data, entries * sizeof(char *));
        if (!a)
            return ENOMEM;
        mem->data = a;
        mem->cap = entries;
    }
    int32_t *lens = (int32_t *)mem->data;
    if (int err = cache_read_words(f, lens, count, swap))
        return err;
    size_t total = nlen + plen;
    for (uint32_t i = 0; i < count; i++) {
        if (!lens[i])
            return EIO;
        if (__builtin_add_overflow(total, (uint32_t)lens[i], &total))
            return ENOMEM;
    }
    if (!reserve_line(line, total))
        return ENOMEM;
    if (read_bytes(f, (unsigned char *)line->data, total) != total)
        return f->flags & kError ? errno : EIO;
    char *p = line->data;
    if (!whole_string(p, nlen) || !whole_string(p + nlen, plen))
        return EIO;
    gr->gr_name = p;
    gr->gr_passwd = p + nlen;
    gr->gr_gid = (gid_t)h[kGid];
    p += nlen + plen;
    for (uint32_t i = 0; i < count; i++) {
        uint32_t len = (uint32_t)lens[i];
        if (!whole_string(p, len))
            return EIO;
        mem->data[i] = p;
        p += len;
    }
    mem->data[count] = nullptr;
    gr->gr_mem = mem->data;
    if (name ? __builtin_strcmp(gr->gr_name, name) != 0 : gr->gr_gid != gid)
        return EIO;
    return 0;
}

int group_from_cache(const char *name, gid_t gid, group *gr, LineBuffer *line, MemberArray *mem, group **res)
{
    char idkey[12];
    if (!name)
        id_key(gid, idkey);
    CacheStream cs;
    int32_t h[kGroupReplyWords];
    bool swap;
    File *f = cache_query(&cs, name ? kCacheGroupByName : kCacheGroupById, name ? name : idkey, h,
                          kGroupReplyWords, &swap);
    if (!f)
        return errno;
    int err = h[kFound] ? read_group(f, h, swap, name, gid, gr, line, mem) : 0;
    if (!err && h[kFound])
        *res = gr;
    close_caller_buffer(f);
    return err;
}

} // namespace

int lookup_group(const char *name, gid_t gid, group *gr, LineBuffer *line, MemberArray *mem, group **res)
{
    CancelOff no_cancel;
    int saved = errno;
    *res = nullptr;
    File rec;
    unsigned char array[kUngetReserve + kScanBuffer];
    int err = 0;
    if (File *f = open_caller_buffer("/etc/group", &rec, array, sizeof array)) {
        size_t nlen = name ? __builtin_strlen(name) : 0;
        while (read_line(f, line)) {
            char *s = line->data;
            // Most lines end here, unparsed.
            unsigned id;
            if (name ? __builtin_strncmp(s, name, nlen) != 0 || s[nlen] != ':' : !peek_id(s, &id) || id != gid)
                continue;
            ParseResult r = parse_group(s, gr, mem);
            if (r == kNoMemory) {
                err = ENOMEM;
                break;
            }
            if (r == kRecord && (name ? !__builtin_strcmp(gr->gr_name, name) : gr->gr_gid == gid)) {
                *res = gr;
                break;
            }
        }
        if (!*res && !err && (f->flags & kError))
            err = errno;
        close_caller_buffer(f);
    } else {
        err = errno;
    }
    if (!*res && (!err || err == ENOENT || err == ENOTDIR))
        err = group_from_cache(name, gid, gr, line, mem, res);
    if (!err)
        errno = saved;
    return err;
}

// The caller's buffer must hold the record's strings and member pointers
// wherever it lies: the room asked for includes the most that aligning
// the pointers can take, so that the answer does not depend on the
// buffer's address.  A long line elsewhere in the file does not count.
int group_r(const char *name, gid_t gid, group *gr, char *buf, size_t size, group **res)
{
    constexpr size_t kAlignSlack = 15;
    LineBuffer line;
    MemberArray mem;
    group tmp, *found;
    int err = lookup_group(name, gid, &tmp, &line, &mem, &found);
    *res = nullptr;
    if (!err && found) {
        size_t need = sizeof(char *) + kAlignSlack + __builtin_strlen(tmp.gr_name) + __builtin_strlen(tmp.gr_passwd) + 2;
        for (char **m = tmp.gr_mem; *m; m++)
            need += sizeof(char *) + __builtin_strlen(*m) + 1;
        if (size < need || !copy_group(&tmp, gr, buf, size))
            err = ERANGE;
        else
            *res = gr;
    }
    free_line(&line);
    free_members(&mem);
    if (err)
        errno = err;
    return err;
}

} // namespace vela
