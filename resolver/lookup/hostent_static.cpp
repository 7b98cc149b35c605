// gethostbyname, gethostbyname2 and gethostbyaddr: the _r forms on one
// malloc block each, which begins with the entry; the block is replaced on
// every call and doubled (and one) while the buffer is too small.
#include "resolver/lookup/lookup.h"
#include <errno.h>
#include <netdb.h>
#include <stdlib.h>

namespace vela {

namespace {

constexpr size_t kFirstSize = 127;

template <class Lookup> struct hostent *with_static_block(struct hostent **block, Lookup lookup)
{
    size_t size = kFirstSize;
    for (;;) {
        free(*block);
        *block = (struct hostent *)malloc(sizeof(struct hostent) + size);
        if (!*block) {
            *h_errno_slot() = NO_RECOVERY;
            return nullptr;
        }
        struct hostent *res;
        int err = 0;
        int e = lookup(*block, (char *)(*block + 1), size, &res, &err);
        if (e == ERANGE) {
            size = 2 * size + 1;
            continue;
        }
        if (!res) {
            *h_errno_slot() = err;
            if (e)
                errno = e;
        }
        return res;
    }
}

struct hostent *name_block, *addr_block;

} // namespace
} // namespace vela

namespace vela {
static struct hostent *host_by_name_static(const char *name, int af)
{
    return with_static_block(&name_block, [&](struct hostent *h, char *buf, size_t n, struct hostent **res,
                                              int *err) { return host_by_name(name, af, h, buf, n, res, err); });
}
} // namespace vela

VELA_EXPORT struct hostent *gethostbyname2(const char *name, int af) { return vela::host_by_name_static(name, af); }

VELA_EXPORT struct hostent *gethostbyname(const char *name) { return vela::host_by_name_static(name, AF_INET); }

VELA_EXPORT struct hostent *gethostbyaddr(const void *addr, socklen_t len, int af)
{
    return vela::with_static_block(&vela::addr_block, [&](struct hostent *h, char *buf, size_t n,
                                                          struct hostent **res, int *err) {
        return vela::host_by_addr(addr, len, af, h, buf, n, res, err);
    });
}
