// if_nameindex: every distinct (index, name) pair of the links and of the
// address labels, from the route-netlink dumps, in one malloc block: the
// array, ended by index 0 and a null name, then the names.
#include "alloc/private.h"
#include "resolver/interfaces/netlink.h"
#include <errno.h>
#include <net/if.h>
#include <stdlib.h>
#include <string.h>

namespace vela {
namespace {

// Gathers index and name pairs into a private array during the netlink walk, then packs them into
// the single block the caller gets. visit picks the name attribute out of a link message or the
// label out of an address message and hands it to add, which drops pairs already held and keeps a
// running total of name bytes. if_nameindex needs that total and the count to size its block, so
// it allocates only after the walk has finished. The private array is freed on success and failure
// alike.
struct Name {
    unsigned index;
    char name[IF_NAMESIZE];
};

// A growing list of pairs, in memory of the library's own.
struct Collect {
    Name *v;
    size_t n, cap;
    size_t name_bytes;
};

int add(Collect *c, unsigned index, const RouteAttr *a)
{
    size_t len = strnlen((const char *)attr_data(a), attr_size(a));
    if (len > IF_NAMESIZE - 1)
        len = IF_NAMESIZE - 1;
    // Comparing len bytes alone would take "eth0" for a stored "eth01"; the stored name must also
    // end at len. The attribute's bytes are not assumed to end in a NUL, hence strncmp.
    for (size_t i = 0; i < c->n; i++)
        if (c->v[i].index == index && !strncmp(c->v[i].name, (const char *)attr_data(a), len) &&
            !c->v[i].name[len])
            return 0;
    if (c->n == c->cap) {
        // Capacity goes 8, 16, 32 and so on. When growing fails, c->v still holds the old array,
        // which if_nameindex frees.
        size_t cap = c->cap ? 2 * c->cap : 8;
        Name *v = (Name *)private_realloc(c->v, cap * sizeof *v);
        if (!v)
            return -1;
        c->v = v;
        c->cap = cap;
    }
    Name *e = &c->v[c->n++];
    e->index = index;
    memcpy(e->name, attr_data(a), len);
    e->name[len] = 0;
    // Counts the NUL too, to match the strlen + 1 bytes copied for each name later.
    c->name_bytes += len + 1;
    return 0;
}

int visit(void *ctx, const NetlinkHeader *h)
{
    Collect *c = (Collect *)ctx;
    if (h->type == kRtmNewLink && h->len >= sizeof *h + sizeof(IfInfoMessage)) {
        const IfInfoMessage *m = (const IfInfoMessage *)(h + 1);
        for (const RouteAttr *a = first_attr(h, sizeof *m); attr_ok(h, a); a = next_attr(a))
            if (a->type == kIflaIfname)
                return add(c, (unsigned)m->index, a);
    } else if (h->type == kRtmNewAddr && h->len >= sizeof *h + sizeof(IfAddrMessage)) {
        const IfAddrMessage *m = (const IfAddrMessage *)(h + 1);
        for (const RouteAttr *a = first_attr(h, sizeof *m); attr_ok(h, a); a = next_attr(a))
            if (a->type == kIfaLabel)
                return add(c, m->index, a);
    }
    return 0;
}

} // namespace
} // namespace vela

VELA_EXPORT struct if_nameindex *if_nameindex(void)
{
    vela::Collect c = {};
    struct if_nameindex *out = nullptr;
    if (!vela::netlink_enumerate(vela::visit, &c)) {
        // One element more than the pairs, for the terminator. With 2 pairs the names start after
        // 3 elements.
        size_t array = (c.n + 1) * sizeof *out;
        out = (struct if_nameindex *)malloc(array + c.name_bytes);
        if (out) {
            char *names = (char *)out + array;
            for (size_t i = 0; i < c.n; i++) {
                size_t len = strlen(c.v[i].name) + 1;
                memcpy(names, c.v[i].name, len);
                out[i] = {c.v[i].index, names};
                names += len;
            }
            out[c.n] = {0, nullptr};
        }
    } else {
        // Covers a failed dump as well as add running out of memory, since both come back as a
        // non-zero result.
        errno = ENOBUFS;
    }
    vela::private_free(c.v);
    return out;
}

VELA_EXPORT void if_freenameindex(struct if_nameindex *list) { free(list); }
