// The hash table behind hsearch and hsearch_r: open addressing with
// triangular probing over a power-of-two array of ENTRY, kept at most three
// quarters full by doubling.
#pragma once

#include "runtime/base.h"
#include <search.h>

struct __tab {
    ENTRY *entries;
    size_t mask;
    size_t used;
};
static_assert(sizeof(__tab) == 12);

namespace vela __attribute__((visibility("hidden"))) {

// A table record and its entries from calloc (so that hdestroy's free
// matches); false, with errno from calloc, on failure.
bool hash_create(size_t n, __tab **tab);
void hash_destroy(__tab **tab);
// The entry found or entered, or null (absent for FIND, no memory for ENTER).
ENTRY *hash_search(ENTRY item, ACTION action, __tab *tab);

} // namespace vela
