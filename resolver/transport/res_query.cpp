// res_query (also res_search: there is no search-list processing here) and
// res_querydomain.  Failures are reported through h_errno only.
#include "resolver/dns/message.h"
#include "resolver/transport/resolver.h"
#include <netdb.h>
#include <resolv.h>
#include <string.h>

namespace vela {

// Builds the query in a stack buffer, sends it through send_one and turns the reply's header into
// a result or an h_errno code.
int query_one(const char *name, int cls, int type, unsigned char *answer, int anslen)
{
    unsigned char q[kQueryBuffer];
    int ql = make_query(0, name, cls, type, q, sizeof q);
    if (ql < 0)
        return -1;
    int r = send_one(q, ql, answer, anslen);
    // Covers both -1 for no answer and a reply too short to hold a header, whose fields must not
    // be read.
    if (r < kHeaderSize) {
        *h_errno_slot() = TRY_AGAIN;
        return -1;
    }
    if (rcode_of(answer) == kNameError) {
        *h_errno_slot() = HOST_NOT_FOUND;
        return -1;
    }
    // Offset 6 holds the answer count: the name exists but has no record of this type.
    if (rcode_of(answer) == kNoError && !get16(answer + 6)) {
        *h_errno_slot() = NO_DATA;
        return -1;
    }
    // This is the answer's full length, which can exceed anslen when the buffer was too small.
    return r;
}

namespace {

int query_domain(const char *name, const char *domain, int cls, int type, unsigned char *answer, int anslen)
{
    constexpr size_t kNameLimit = 255, kJoinedMax = 254;
    size_t nl = strnlen(name, kNameLimit), dl = strnlen(domain, kNameLimit);
    // Lengths of 200 and 53 pass: with the dot and the final null they fill the 255 bytes of
    // joined exactly. strnlen stops at 255, so a longer string is refused here too.
    if (nl + dl >= kJoinedMax)
        return -1;
    char joined[kJoinedMax + 1];
    memcpy(joined, name, nl);
    joined[nl] = '.';
    memcpy(joined + nl + 1, domain, dl + 1);
    return query_one(joined, cls, type, answer, anslen);
}

} // namespace
} // namespace vela

VELA_EXPORT int res_query(const char *name, int cls, int type, unsigned char *answer, int anslen)
{
    return vela::query_one(name, cls, type, answer, anslen);
}
VELA_ALIAS(res_query, res_search);

VELA_EXPORT int res_querydomain(const char *name, const char *domain, int cls, int type, unsigned char *answer,
                                int anslen)
{
    return vela::query_domain(name, domain, cls, type, answer, anslen);
}

// The state argument is ignored; the query runs just as in res_query.
VELA_EXPORT int res_nquery(res_state, const char *name, int cls, int type, unsigned char *answer, int anslen)
{
    return vela::query_one(name, cls, type, answer, anslen);
}
VELA_ALIAS(res_nquery, res_nsearch);

VELA_EXPORT int res_nquerydomain(res_state, const char *name, const char *domain, int cls, int type,
                                 unsigned char *answer, int anslen)
{
    return vela::query_domain(name, domain, cls, type, answer, anslen);
}
