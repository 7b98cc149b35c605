// hcreate, hsearch and hdestroy: the one process-wide table (not safe to
// use from several threads at once, as the standard allows).
#include "utilities/hash_table.h"

namespace vela {
namespace {
__tab *process_table;
} // namespace
} // namespace vela

VELA_EXPORT int hcreate(size_t n) { return vela::hash_create(n, &vela::process_table); }

VELA_EXPORT void hdestroy() { vela::hash_destroy(&vela::process_table); }

VELA_EXPORT ENTRY *hsearch(ENTRY item, ACTION action)
{
    return vela::hash_search(item, action, vela::process_table);
}
