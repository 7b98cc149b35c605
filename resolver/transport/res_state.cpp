// The traditional resolver state, kept for programs that name it: the
// library reads the configuration afresh for every lookup and never looks
// at this record, so res_init and its relatives have nothing to do.
#include "resolver/dns/message.h"
#include <resolv.h>

namespace vela {
namespace {
struct __res_state state;
} // namespace
} // namespace vela

VELA_EXPORT struct __res_state *__res_state(void) { return &vela::state; }

VELA_EXPORT int res_init(void) { return 0; }
VELA_EXPORT int res_ninit(res_state) { return 0; }
VELA_EXPORT void res_nclose(res_state) {}
VELA_EXPORT void res_close(void) {}

VELA_EXPORT int res_nmkquery(res_state, int op, const char *dname, int cls, int type, const unsigned char *, int,
                             const unsigned char *, unsigned char *buf, int buflen)
{
    return vela::make_query(op, dname, cls, type, buf, buflen);
}
