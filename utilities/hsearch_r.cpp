// The re-entrant hash tables: the caller's handle holds the record pointer.
#include "utilities/hash_table.h"

VELA_EXPORT int hcreate_r(size_t n, struct hsearch_data *htab)
{
    return vela::hash_create(n, &htab->__tab);
}

VELA_EXPORT void hdestroy_r(struct hsearch_data *htab) { vela::hash_destroy(&htab->__tab); }

VELA_EXPORT int hsearch_r(ENTRY item, ACTION action, ENTRY **retval, struct hsearch_data *htab)
{
    *retval = vela::hash_search(item, action, htab->__tab);
    return *retval != nullptr;
}
