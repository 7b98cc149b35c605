#include "text/locale.h"
#include "threading/lock.h"
#include <locale.h>

namespace vela {
namespace {

char all_names[144];

// The global locale's name for LC_ALL: one name when every slot holds the
// same map, else the six names joined by ';' in category order.
const char *global_name()
{
    const LocaleRecord &g = libc.global_locale;
    bool uniform = true;
    char *p = all_names;
    for (int i = 0; i < kCategories; i++) {
        uniform &= g.cat[i] == g.cat[0];
        for (const char *s = locale_name(locale_map(&g, i)); *s;)
            *p++ = *s++;
        *p++ = ';';
    }
    p[-1] = 0;
    return uniform ? locale_name(locale_map(&g, 0)) : all_names;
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
        if (name)
            global.cat[cat] = resolve_locale_map(cat, name);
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
    }
    return (char *)global_name();
}
