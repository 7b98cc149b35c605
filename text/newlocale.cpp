// Locale objects for uselocale and the _l functions.

#include "text/locale.h"
#include "alloc/private.h"
#include "threading/lock.h"
#include <locale.h>

namespace vela {
namespace {

// Static records for the environment's locale and for its LC_CTYPE alone. The second sets only
// that one entry, so its other maps stay null from static zero initialization.
LocaleRecord default_locale, default_ctype_locale;
bool defaults_built;

// Compares map pointers, not contents: two maps are equal only at the same address.
bool equal(const LocaleRecord &a, const void *const *p)
{
    for (int i = 0; i < kCategories; i++)
        if (a.cat[i] != p[i])
            return false;
    return true;
}

// These records are static, so newlocale must not rewrite them through a base and freelocale must
// not pass them to private_free. Only addresses are compared, so this works before the defaults
// are filled in.
bool built_in(const LocaleRecord *l)
{
    return l == &c_locale || l == &c_utf8_locale || l == &default_locale ||
           l == &default_ctype_locale;
}

LocaleRecord *as_record(locale_t l) { return (LocaleRecord *)l; }

} // namespace
} // namespace vela

using namespace vela;

VELA_EXPORT locale_t newlocale(int mask, const char *name, locale_t base_handle)
{
    LocaleRecord *base = as_record(base_handle);
    if (!name && (mask & ((1 << kCategories) - 1)))
        name = "";   // a name is required; take the environment's
    LockGuard g(&locale_lock);
    const void *p[kCategories];
    // Each category takes name if its mask bit is set, else base's map, else the environment's.
    // Gathering them in p first lets a shared record be matched before anything is allocated.
    for (int i = 0; i < kCategories; i++)
        p[i] = (mask & (1 << i)) ? resolve_locale_map(i, name)
               : base            ? base->cat[i]
                                 : resolve_locale_map(i, "");
    // A base that isn't static is rewritten in place and its own handle returned, so every holder
    // of that handle sees the change.
    if (base && !built_in(base)) {
        for (int i = 0; i < kCategories; i++)
            base->cat[i] = p[i];
        return base_handle;
    }
    if (equal(c_locale, p))
        return (locale_t)&c_locale;
    if (equal(c_utf8_locale, p))
        return (locale_t)&c_utf8_locale;
    if (!defaults_built) {
        for (int i = 0; i < kCategories; i++)
            default_locale.cat[i] = resolve_locale_map(i, "");
        default_ctype_locale.cat[kLcCtype] = default_locale.cat[kLcCtype];
        defaults_built = true;
    }
    if (equal(default_locale, p))
        return (locale_t)&default_locale;
    if (equal(default_ctype_locale, p))
        return (locale_t)&default_ctype_locale;
    auto *r = (LocaleRecord *)private_malloc(sizeof(LocaleRecord));
    if (!r)
        return nullptr;
    for (int i = 0; i < kCategories; i++)
        r->cat[i] = p[i];
    return (locale_t)r;
}
VELA_ALIAS(newlocale, __newlocale);

VELA_EXPORT locale_t duplocale(locale_t l)
{
    const LocaleRecord *from = record_of(l);
    auto *r = (LocaleRecord *)private_malloc(sizeof(LocaleRecord));
    if (r)
        *r = *from;
    return (locale_t)r;
}
VELA_ALIAS(duplocale, __duplocale);

VELA_EXPORT void freelocale(locale_t l)
{
    LocaleRecord *r = as_record(l);
    if (r && !built_in(r))
        private_free(r);
}
VELA_ALIAS(freelocale, __freelocale);

VELA_EXPORT locale_t uselocale(locale_t l)
{
    Thread *t = self();
    LocaleRecord *old = t->locale;
    if (l)
        t->locale = l == LC_GLOBAL_LOCALE ? &libc.global_locale : as_record(l);
    // The global record's address is turned back into LC_GLOBAL_LOCALE, which the caller can later
    // pass in to restore it.
    return old == &libc.global_locale ? LC_GLOBAL_LOCALE : (locale_t)old;
}
VELA_ALIAS(uselocale, __uselocale);
