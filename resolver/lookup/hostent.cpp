// gethostbyname2_r, gethostbyname_r and gethostbyaddr_r, on the name
// lookup and on getnameinfo; the entry's pointers and strings go into the
// caller's buffer.
#include "resolver/lookup/lookup.h"
#include <errno.h>
#include <netdb.h>
#include <string.h>

namespace vela {
namespace {

// Packs the answers of lookup_name and getnameinfo into a hostent whose pointers lead into the
// caller's one buffer. Both workers clear *res first, place the pointer arrays at an aligned start
// with the raw addresses and strings behind them, and set *res only on success. The exported
// functions just forward to these workers. ERANGE is returned without writing *err, so a caller
// must look at the return value before reading *err.
char *align_up(char *p)
{
    // Rounds up to a pointer boundary and leaves an aligned address alone: with 8-byte pointers
    // 0x1003 becomes 0x1008, and 0x1008 stays.
    return (char *)(((uintptr_t)p + sizeof(void *) - 1) & ~(uintptr_t)(sizeof(void *) - 1));
}

} // namespace

int host_by_name(const char *name, int af, struct hostent *h, char *buf, size_t buflen, struct hostent **res,
                 int *err)
{
    *res = nullptr;
    // An entry has a single h_addrtype and h_length, so AF_UNSPEC, which lookup_name would take,
    // is refused here.
    if (af != AF_INET && af != AF_INET6) {
        *err = NO_RECOVERY;
        return EAFNOSUPPORT;
    }
    AddressRecord addrs[kMaxAddresses];
    char canon[kCanonSize];
    int cnt = lookup_name(addrs, canon, name, af, AI_CANONNAME);
    if (cnt < 0) {
        switch (cnt) {
        case EAI_NONAME:
            *err = HOST_NOT_FOUND;
            // An unknown name is an answer, not a failure: the result is 0, with *res null and the
            // reason in *err.
            return 0;
        case EAI_NODATA:
            *err = NO_DATA;
            return 0;
        case EAI_AGAIN:
            *err = TRY_AGAIN;
            return EAGAIN;
        case EAI_SYSTEM:
            *err = NO_RECOVERY;
            return errno;
        default:
            *err = NO_RECOVERY;
            return EBADMSG;
        }
    }
    size_t alen = af == AF_INET6 ? 16 : 4;
    size_t nl = strlen(name), cl = strlen(canon);
    char *p = align_up(buf);
    size_t skip = (size_t)(p - buf);
    size_t need = (size_t)(cnt + 1) * (sizeof(char *) + alen) + nl + cl + 18;
    if (skip > buflen || buflen - skip < need)
        return ERANGE;
    char **aliases = (char **)p;
    // Room for three slots: canonical name, name as asked, null end. Both pointer arrays precede
    // the bytes, since 4-byte addresses and strings would spoil their alignment.
    p += 3 * sizeof(char *);
    char **list = (char **)p;
    p += (size_t)(cnt + 1) * sizeof(char *);
    for (int i = 0; i < cnt; i++) {
        list[i] = p;
        memcpy(p, addrs[i].addr, alen);
        p += alen;
    }
    list[cnt] = nullptr;
    char *cname = p;
    memcpy(cname, canon, cl + 1);
    p += cl + 1;
    char *qname = p;
    memcpy(qname, name, nl + 1);
    aliases[0] = cname;
    int k = 1;
    // The name as asked is listed only when it differs from the canonical one, so an unaliased
    // host has one entry before the null.
    if (strcmp(cname, qname))
        aliases[k++] = qname;
    aliases[k] = nullptr;
    h->h_name = cname;
    h->h_aliases = aliases;
    h->h_addrtype = af;
    h->h_length = (int)alen;
    h->h_addr_list = list;
    *res = h;
    return 0;
}

int host_by_addr(const void *addr, socklen_t len, int af, struct hostent *h, char *buf, size_t buflen,
                 struct hostent **res, int *err)
{
    *res = nullptr;
    union {
        struct sockaddr sa;
        struct sockaddr_in v4;
        struct sockaddr_in6 v6;
    } sa = {};
    socklen_t sl;
    if (af == AF_INET && len == 4) {
        sa.v4.sin_family = AF_INET;
        memcpy(&sa.v4.sin_addr, addr, 4);
        sl = sizeof sa.v4;
    } else if (af == AF_INET6 && len == 16) {
        sa.v6.sin6_family = AF_INET6;
        memcpy(&sa.v6.sin6_addr, addr, 16);
        sl = sizeof sa.v6;
    } else {
        *err = NO_RECOVERY;
        return EINVAL;
    }
    constexpr size_t kPointers = 4 * sizeof(char *);
    char *p = align_up(buf);
    size_t skip = (size_t)(p - buf);
    // Equality is refused too, so that at least one byte is left for the name. With 64 aligned
    // bytes, 8-byte pointers and an IPv4 address, 64 - 32 - 4 leaves 28.
    if (skip > buflen || buflen - skip <= kPointers + len)
        return ERANGE;
    char **list = (char **)p;
    char **aliases = list + 2;
    char *a = p + kPointers;
    memcpy(a, addr, len);
    char *name = a + len;
    size_t room = buflen - skip - kPointers - len;
    // Without NI_NAMEREQD, an address that has no name comes back as its numeric text, and that
    // text then becomes h_name.
    switch (getnameinfo(&sa.sa, sl, name, (socklen_t)room, nullptr, 0, 0)) {
    case 0:
        break;
    case EAI_OVERFLOW:
        return ERANGE;
    case EAI_AGAIN:
        *err = TRY_AGAIN;
        return EAGAIN;
    case EAI_SYSTEM:
        *err = NO_RECOVERY;
        return errno;
    default:
        *err = NO_RECOVERY;
        return EBADMSG;
    }
    list[0] = a;
    list[1] = nullptr;
    aliases[0] = name;
    aliases[1] = nullptr;
    h->h_name = name;
    h->h_aliases = aliases;
    h->h_addrtype = af;
    h->h_length = (int)len;
    h->h_addr_list = list;
    *res = h;
    return 0;
}

} // namespace vela

VELA_EXPORT int gethostbyname2_r(const char *name, int af, struct hostent *h, char *buf, size_t buflen,
                                 struct hostent **res, int *err)
{
    return vela::host_by_name(name, af, h, buf, buflen, res, err);
}

VELA_EXPORT int gethostbyname_r(const char *name, struct hostent *h, char *buf, size_t buflen,
                                struct hostent **res, int *err)
{
    return vela::host_by_name(name, AF_INET, h, buf, buflen, res, err);
}

VELA_EXPORT int gethostbyaddr_r(const void *addr, socklen_t len, int af, struct hostent *h, char *buf,
                                size_t buflen, struct hostent **res, int *err)
{
    return vela::host_by_addr(addr, len, af, h, buf, buflen, res, err);
}
