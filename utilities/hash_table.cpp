// The hash table shared by hsearch and hsearch_r (hash_table.h).
#include "utilities/hash_table.h"
#include <stdlib.h>
#include <string.h>

namespace vela {
namespace {

// An open-addressing table on a power-of-two array, in which a null key marks a free slot.
// hash_search probes to the matching entry or the first free slot, fills the latter when entering,
// and has resize rebuild the array as it fills up. Entries hold the caller's key pointers, not
// copies.
constexpr size_t kMinEntries = 8;
constexpr size_t kMaxEntries = 0x80000000u;
constexpr unsigned kHashMultiplier = 31;

unsigned key_hash(const char *k)
{
    unsigned h = 0;
    for (const unsigned char *p = (const unsigned char *)k; *p; p++)
        h = h * kHashMultiplier + *p;
    return h;
}

// Triangular probing: after the i-th miss the hash grows by i, which on a
// power-of-two table visits every slot once before repeating.
template <class Stop> ENTRY *probe(__tab *tab, unsigned h, Stop stop)
{
    for (unsigned i = 1;; h += i++) {
        ENTRY *e = &tab->entries[h & tab->mask];
        if (!e->key || stop(e))
            return e;
    }
}

bool resize(__tab *tab, size_t n)
{
    if (n > kMaxEntries)
        n = kMaxEntries;
    // A power of two lets mask, size - 1, pick the slot: n = 9 gives 16 slots and mask 15.
    size_t size = kMinEntries;
    while (size < n)
        size *= 2;
    ENTRY *old = tab->entries;
    size_t old_size = old ? tab->mask + 1 : 0;
    ENTRY *fresh = (ENTRY *)calloc(size, sizeof(ENTRY));
    if (!fresh)
        return false;
    tab->entries = fresh;
    tab->mask = size - 1;
    // The old keys are distinct, so no comparison is needed and probe runs on to a free slot.
    for (size_t i = 0; i < old_size; i++)
        if (old[i].key)
            *probe(tab, key_hash(old[i].key), [](ENTRY *) { return false; }) = old[i];
    free(old);
    return true;
}

} // namespace

bool hash_create(size_t n, __tab **tab)
{
    __tab *t = (__tab *)calloc(1, sizeof(__tab));
    if (t && resize(t, n)) {
        *tab = t;
        return true;
    }
    free(t);
    *tab = nullptr;
    return false;
}

void hash_destroy(__tab **tab)
{
    if (*tab)
        free((*tab)->entries);
    free(*tab);
    *tab = nullptr;
}

ENTRY *hash_search(ENTRY item, ACTION action, __tab *tab)
{
    unsigned h = key_hash(item.key);
    auto same = [&](ENTRY *e) { return strcmp(e->key, item.key) == 0; };
    ENTRY *e = probe(tab, h, same);
    if (e->key || action == FIND)
        return e->key ? e : nullptr;
    *e = item;
    // With 8 slots the limit is 7 - 1 = 6, so the seventh entry asks for 14 and gets 16. Free
    // slots are what end the probe for an absent key.
    if (++tab->used > tab->mask - tab->mask / 4) {
        if (!resize(tab, 2 * tab->used)) {
            // A failed resize leaves the old array in place, so e is still valid and the insertion
            // can be undone.
            tab->used--;
            e->key = nullptr;
            e->data = nullptr;
            return nullptr;
        }
        // The rebuild freed the array e pointed into, so the entry is looked up again.
        e = probe(tab, h, same);
    }
    return e;
}

} // namespace vela
