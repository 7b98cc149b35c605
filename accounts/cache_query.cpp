// The name-service-cache client: one request over a local stream socket,
// the reply read through a stream on the caller's stack.
//
// The daemon reads and writes 32-bit integers in its own byte order and
// silently drops a request it cannot make sense of, which is how a
// request in the other byte order looks to it.  So a reply that ends
// before its first byte is taken as "try the other order": the request is
// sent once more, swapped, on a new connection, and everything the daemon
// sends back is swapped too.
#include "accounts/accounts.h"
#include "resolver/socket/socket_call.h"
#include "runtime/kernel/files.h"

namespace vela {

namespace {

constexpr char kSocketPath[] = "/var/run/nscd/socket";
// The family and the path with its NUL, rounded up to a whole word.
constexpr socklen_t kAddressLength = 24;
static_assert(offsetof(sockaddr_un, sun_path) + sizeof kSocketPath <= kAddressLength);
// Longer keys (not counting the NUL) are not sent: the daemon would
// refuse them.
constexpr size_t kMaxKey = 256;
constexpr size_t kRequestWords = 3;

void swap_words(int32_t *w, size_t n)
{
    for (size_t i = 0; i < n; i++)
        w[i] = (int32_t)__builtin_bswap32((uint32_t)w[i]);
}

} // namespace

File *cache_query(CacheStream *s, int type, const char *key, int32_t *hdr, size_t words, bool *swap)
{
    size_t keylen = __builtin_strlen(key) + 1;
    struct {
        int32_t head[kRequestWords];
        char key[kMaxKey + 1];
    } req;
    req.head[0] = kCacheVersion;
    req.head[1] = type;
    req.head[2] = (int32_t)keylen;
    *swap = false;
    for (;;) {
        __builtin_memset(hdr, 0, words * sizeof *hdr);
        hdr[0] = kCacheVersion;
        long fd = open_socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0) {
            // A kernel without local sockets has no daemon to ask.
            if (fd == -EAFNOSUPPORT)
                return open_caller_buffer("/dev/null", &s->f, s->array, sizeof s->array);
            set_errno((int)-fd);
            return nullptr;
        }
        File *f = caller_buffer_on(&s->f, s->array, sizeof s->array, (int)fd);
        if (keylen > sizeof req.key)
            return f;
        sockaddr_un addr = {};
        addr.sun_family = AF_UNIX;
        __builtin_memcpy(addr.sun_path, kSocketPath, sizeof kSocketPath);
        long r = socket_call_cp(__NR_connect, kSysConnect, (int)fd, &addr, kAddressLength);
        if (r == -EACCES || r == -ECONNREFUSED || r == -ENOENT)
            return f;
        if (r < 0) {
            close_caller_buffer(f);
            set_errno((int)-r);
            return nullptr;
        }
        __builtin_memcpy(req.key, key, keylen);
        size_t reqlen = sizeof req.head + keylen;
        r = socket_call_cp(__NR_sendto, kSysSendto, (int)fd, &req, reqlen, MSG_NOSIGNAL, nullptr, 0);
        if (r != (long)reqlen) {
            close_caller_buffer(f);
            set_errno(r < 0 ? (int)-r : EIO);
            return nullptr;
        }
        size_t want = words * sizeof *hdr;
        size_t got = read_bytes(f, (unsigned char *)hdr, want);
        if (got == want) {
            if (*swap)
                swap_words(hdr, words);
            if (hdr[0] != kCacheVersion) {
                close_caller_buffer(f);
                set_errno(EIO);
                return nullptr;
            }
            return f;
        }
        bool error = f->flags & kError;
        close_caller_buffer(f);
        if (!got && !error && !*swap) {
            swap_words(req.head, kRequestWords);
            *swap = true;
            continue;
        }
        // A read error has set errno; a reply cut short is malformed.
        if (!error)
            set_errno(EIO);
        return nullptr;
    }
}

int cache_read_words(File *f, int32_t *w, size_t n, bool swap)
{
    size_t want = n * sizeof *w;
    size_t got = read_bytes(f, (unsigned char *)w, want);
    if (got != want)
        return f->flags & kError ? errno : EIO;
    if (swap)
        swap_words(w, n);
    return 0;
}

void id_key(unsigned id, char out[12])
{
    char tmp[12];
    int n = 0;
    do
        tmp[n++] = (char)('0' + id % 10);
    while (id /= 10);
    for (int i = 0; i < n; i++)
        out[i] = tmp[n - 1 - i];
    out[n] = 0;
}

} // namespace vela
