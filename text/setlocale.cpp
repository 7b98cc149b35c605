#include "text/locale.h"
#include "threading/lock.h"
#include <locale.h>

namespace vela {
namespace {

char all_names[144];

// Writes the six names of the global locale's categories, joined by ';'
// in category order: LC_ALL's name when the categories differ.  Done when
// the global locale changes (under the locale lock), not when it is asked
// for, so that queries write nothing: threads may ask at once and read
// the name as it stands.
void update_global_name()
{
    const LocaleRecord &g = libc.global_locale;
    char *p = all_names;
    for (int i = 0; i < kCategories; i++) {
        for (const char *s = locale_name(locale_map(&g, i)); *s;)
            *p++ = *s++;
        *p++ = i + 1 < kCategories ? ';' : 0;
    }
}

// LC_ALL's name: the common name when every category has the same map.
const char *global_name()
{
    const LocaleRecord &g = libc.global_locale;
    for (int i = 1; i < kCategories; i++)
        if (g.cat[i] != g.cat[0])
            return all_names;
    return locale_name(locale_map(&g, 0));
}

} // namespace
} // namespace vela

using namespace vela;

VELA_EXPORT char *setlocale(int cat, const char *name)
{
    if ((unsigned)cat > kLcAll)
        return nullptr;
    LockGuard g(&locale_lock);
    LocaleRecord &global = libc.global_locale;
    if (cat != kLcAll) {
        if (name) {
            global.cat[cat] = resolve_locale_map(cat, name);
            update_global_name();
        }
        return (char *)locale_name(locale_map(&global, cat));
    }
    if (name) {
        // Pieces separated by ';' name the categories in order; the last
        // piece serves every category after it.
        char part[kLocaleNameMax + 1] = "C.UTF-8";
        const void *maps[kCategories];
        const char *p = name;
        for (int i = 0; i < kCategories; i++) {
            size_t l = 0;
            while (p[l] && p[l] != ';')
                l++;
            if (l <= kLocaleNameMax) {
                __builtin_memcpy(part, p, l);
                part[l] = 0;
                if (p[l])
                    p += l + 1;
            }
            maps[i] = resolve_locale_map(i, part);
        }
        for (int i = 0; i < kCategories; i++)
            global.cat[i] = maps[i];
        update_global_name();
    }
    return (char *)global_name();
}
