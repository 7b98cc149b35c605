// The gettext lookups.  A message is translated through the catalogue of
// (domain binding, locale, category): the file
//     DIR/LANG[@MODIFIER]/CATEGORY/DOMAIN.mo
// mapped whole the first time it is needed and kept for the life of the
// process, with its plural rule read once from the catalogue header.
// Every failure -- no binding, the C locale, no file, a malformed file, a
// plural rule that fails -- gives the untranslated message, and errno is
// as it was on entry.

#include "text/gettext.h"
#include "alloc/private.h"
#include "text/locale.h"
#include "text/plural.h"
#include "runtime/kernel/memory.h"
#include "runtime/strerror.h"
#include "runtime/syscall.h"
#include <libintl.h>

namespace vela {
namespace {

// Used when a catalogue's header carries no "Plural-Forms:" entry.
constexpr char kDefaultPlural[] = "n!=1;";
constexpr unsigned kDefaultPluralForms = 2;

// One catalogue, loaded at most once per (binding, locale map, category)
// and never freed; published complete, so lookups read it without a lock.
// A null image records that no file was found.
struct Catalogue {
    Catalogue *next;
    const void *image;
    size_t size;
    const char *plural;
    unsigned forms;
    const DomainBinding *binding;
    const LocaleMap *map;
    int category;
};

Catalogue *catalogues;

bool starts_with(const char *s, const char *prefix, const char **rest)
{
    while (*prefix)
        if (*s++ != *prefix++)
            return false;
    *rest = s;
    return true;
}

const char *skip_space(const char *s)
{
    while (*s == ' ' || *s == '\t')
        s++;
    return s;
}

// Reads "Plural-Forms: nplurals=N; plural=EXPR;" from the header (the
// translation of the empty message id).  What cannot be read keeps the
// default; a count without a rule keeps the default rule.
void read_plural_rule(Catalogue *c)
{
    c->plural = kDefaultPlural;
    c->forms = kDefaultPluralForms;
    const char *h = catalogue_lookup(c->image, c->size, "");
    for (const char *line = h; line && *line;) {
        const char *s;
        if (starts_with(line, "Plural-Forms:", &s)) {
            s = skip_space(s);
            if (!starts_with(s, "nplurals=", &s) || *s < '0' || *s > '9')
                return;
            unsigned forms = 0;
            constexpr unsigned kMaxForms = 1000;   // more than any language has
            while (*s >= '0' && *s <= '9' && forms <= kMaxForms)
                forms = forms * 10 + (unsigned)(*s++ - '0');
            if (forms > kMaxForms)
                return;
            c->forms = forms;
            while (*s && *s != ';' && *s != '\n')
                s++;
            if (*s != ';')
                return;
            s = skip_space(s + 1);
            if (starts_with(s, "plural=", &s))
                c->plural = s;
            return;
        }
        while (*line && *line != '\n')
            line++;
        if (*line)
            line++;
    }
}

// Maps DIR/LANG MOD/CATEGORY/DOMAIN.mo; null when there is no such file.
const void *map_catalogue(const DomainBinding *b, const char *lang, size_t ll, const char *mod,
                          size_t ml, int category, const char *domain, size_t *size)
{
    const char *cat = category_names[category];
    size_t cl = __builtin_strlen(cat), dl = __builtin_strlen(domain);
    size_t rl = (size_t)b->dir_length;
    // Every part is bounded (directory 4095, locale name 23, domain 255
    // bytes), so the buffer is small enough for the stack.
    char *path = (char *)__builtin_alloca(rl + 1 + ll + ml + 1 + cl + 1 + dl + sizeof ".mo");
    char *p = path;
    auto put = [&p](const char *s, size_t n) {
        __builtin_memcpy(p, s, n);
        p += n;
    };
    put(b->dir, rl);
    put("/", 1);
    put(lang, ll);
    put(mod, ml);
    put("/", 1);
    put(cat, cl);
    put("/", 1);
    put(domain, dl);
    put(".mo", sizeof ".mo");
    return map_whole_file(path, size);
}

// The catalogue for this binding, locale map and category: loaded before,
// or loaded now.  The locale name "ll_CC.charset@mod" is tried as ll_CC
// with and without the modifier, then ll with and without it.
const Catalogue *find_catalogue(const DomainBinding *b, const LocaleMap *map, int category,
                                const char *domain)
{
    for (Catalogue *c = __atomic_load_n(&catalogues, __ATOMIC_ACQUIRE); c; c = c->next)
        if (c->binding == b && c->map == map && c->category == category)
            return c;

    const char *name = map->name;
    size_t ll = 0;
    while (name[ll] && name[ll] != '.' && name[ll] != '@')
        ll++;
    const char *mod = name + ll;
    while (*mod && *mod != '@')
        mod++;
    size_t ml = __builtin_strlen(mod);
    size_t territory = 0;
    while (territory < ll && name[territory] != '_')
        territory++;

    struct Attempt {
        size_t lang, mod;
    };
    const Attempt attempts[] = {{ll, ml}, {ll, 0}, {territory, ml}, {territory, 0}};
    size_t size = 0;
    const void *image = nullptr;
    for (size_t i = 0; i < sizeof attempts / sizeof *attempts && !image; i++) {
        const Attempt &a = attempts[i];
        // No modifier means no second try without it; no "_" means no
        // shorter language part.
        if ((i & 1 && !ml) || (i >= 2 && territory == ll) || !a.lang)
            continue;
        image = map_catalogue(b, name, a.lang, mod, a.mod, category, domain, &size);
    }
    // A missing file is remembered too, as a record without an image:
    // otherwise every lookup in a language the program has no catalogue
    // for would repeat the failed opens.
    auto *c = (Catalogue *)private_calloc(1, sizeof(Catalogue));
    if (!c) {
        if (image)
            sys(__NR_munmap, image, size);
        return nullptr;
    }
    c->image = image;
    c->size = image ? size : 0;
    c->binding = b;
    c->map = map;
    c->category = category;
    if (image)
        read_plural_rule(c);
    Catalogue *head = __atomic_load_n(&catalogues, __ATOMIC_ACQUIRE);
    do
        c->next = head;
    while (!__atomic_compare_exchange_n(&catalogues, &head, c, false, __ATOMIC_RELEASE,
                                        __ATOMIC_ACQUIRE));
    return c;
}

const char *translate(const char *domain, const char *msgid1, const char *msgid2,
                      unsigned long n, int category)
{
    if (!msgid1 || (unsigned)category >= (unsigned)kCategories)
        return nullptr;
    if (!domain)
        domain = current_text_domain();
    if (__builtin_strlen(domain) > kDomainNameMax)
        return nullptr;
    const DomainBinding *b = active_binding(domain);
    if (!b)
        return nullptr;
    const LocaleMap *map = locale_map(self()->locale, category);
    if (!map)
        return nullptr;
    const Catalogue *c = find_catalogue(b, map, category, domain);
    if (!c || !c->image)
        return nullptr;
    size_t length;
    const char *t = catalogue_lookup(c->image, c->size, msgid1, &length);
    if (!t || !msgid2 || !c->forms)
        return t;
    // The forms lie NUL-separated within the translation's recorded
    // length: an index past the forms the catalogue declares, or past
    // those the entry holds, is no translation.
    unsigned long index = plural_index(c->plural, n);
    if (index >= c->forms)
        return nullptr;
    const char *end = t + length;
    for (; index; index--) {
        t += __builtin_strlen(t) + 1;
        if (t > end)
            return nullptr;
    }
    return t;
}

// The whole of dcngettext, which every entry point is.
char *message(const char *domain, const char *msgid1, const char *msgid2, unsigned long n,
              int category)
{
    int saved = self()->errno_value;
    const char *t = translate(domain, msgid1, msgid2, n, category);
    if (!t)
        t = n == 1 || !msgid2 ? msgid1 : msgid2;
    self()->errno_value = saved;
    return (char *)t;
}

} // namespace
} // namespace vela

using namespace vela;

VELA_EXPORT char *dcngettext(const char *domain, const char *msgid1, const char *msgid2,
                             unsigned long n, int category)
{
    return message(domain, msgid1, msgid2, n, category);
}

VELA_EXPORT char *dcgettext(const char *domain, const char *msgid, int category)
{
    return message(domain, msgid, nullptr, 1, category);
}

VELA_EXPORT char *dngettext(const char *domain, const char *msgid1, const char *msgid2,
                            unsigned long n)
{
    return message(domain, msgid1, msgid2, n, kLcMessages);
}

VELA_EXPORT char *dgettext(const char *domain, const char *msgid)
{
    return message(domain, msgid, nullptr, 1, kLcMessages);
}

VELA_EXPORT char *ngettext(const char *msgid1, const char *msgid2, unsigned long n)
{
    return message(nullptr, msgid1, msgid2, n, kLcMessages);
}

VELA_EXPORT char *gettext(const char *msgid)
{
    return message(nullptr, msgid, nullptr, 1, kLcMessages);
}
