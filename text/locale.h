// Locales: six category slots, each null (the built-in "C" behaviour) or a
// shared, immutable locale map.  A non-null LC_CTYPE map means UTF-8
// mode; the other maps only translate the library's own messages, through
// a gettext catalogue file mapped whole into memory.
#pragma once

#include "threading/descriptor.h"
#include <locale.h>

namespace vela __attribute__((visibility("hidden"))) {

constexpr int kCategories = 6;
constexpr int kLcCtype = 0;
constexpr int kLcAll = 6;
constexpr size_t kLocaleNameMax = 23;

struct LocaleMap {
    const void *image;      // the mapped catalogue, read-only
    uint32_t size;
    char name[kLocaleNameMax + 1];
    LocaleMap *next;        // the loaded map list, newest first
};

extern const LocaleMap c_utf8_map;
extern const LocaleRecord c_locale;        // every slot null
extern const LocaleRecord c_utf8_locale;   // LC_CTYPE: the C.UTF-8 map
extern volatile int locale_lock;

inline const LocaleMap *locale_map(const LocaleRecord *loc, int cat)
{
    return (const LocaleMap *)loc->cat[cat];
}

inline const char *locale_name(const LocaleMap *m) { return m ? m->name : "C"; }

// The record a locale_t handle names; LC_GLOBAL_LOCALE names the global one.
inline const LocaleRecord *record_of(locale_t l)
{
    return l == LC_GLOBAL_LOCALE ? &libc.global_locale : (const LocaleRecord *)l;
}

// The map for category `cat` and locale name `name` (never fails: an
// unknown name gets a placeholder map).  Called with the locale lock held.
const LocaleMap *resolve_locale_map(int cat, const char *name);

// Looks `key` up in a mapped catalogue; null when absent or malformed.
// The translation is NUL-terminated inside the image; when `length` is
// given it receives the translation's recorded length (plural forms lie
// NUL-separated within it).
const char *catalogue_lookup(const void *image, size_t size, const char *key,
                             size_t *length = nullptr);

// "LC_CTYPE" ... "LC_MESSAGES", by category number.
extern const char *const category_names[kCategories];

// nl_langinfo_l's string for `item` (an nl_item) in `loc`.
const char *langinfo(int item, const LocaleRecord *loc);

// Maps a whole file read-only; null on any failure.
const void *map_whole_file(const char *path, size_t *size);

} // namespace vela
