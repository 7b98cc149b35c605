// catopen, catgets and catclose: X/Open message catalogues, one file
// mapped whole and read in place.
//
// File layout (32-bit big-endian words):
//     0  magic 0xff88ff89
//     4  number of sets
//     8  size of everything after this 20-byte header (the file is exactly
//        20 + size bytes)
//    12  offset of the message table, from byte 20
//    16  offset of the string area, from byte 20
//    20  set table, sorted by set id: (set id, message count, index of the
//        set's first message-table entry)
//        message table, each set's run sorted by message id: (message id,
//        unused, offset of the string within the string area)
// The catalogue handle is the mapped image itself.  Only the magic and
// the size are checked when the file is opened; every table entry and
// string is checked against the size before it is used, so a damaged file
// gives "no such message", never a read outside the mapping.

#include "text/catalog.h"
#include "text/locale.h"
#include "runtime/env.h"
#include "runtime/strerror.h"
#include "runtime/kernel/memory.h"
#include "runtime/syscall.h"
#include <errno.h>
#include <nl_types.h>

namespace vela {
namespace {

constexpr uint32_t kCatMagic = 0xff88ff89;
constexpr size_t kCatHeader = 20;
constexpr size_t kCatEntry = 12;
constexpr size_t kCatPathMax = 4096;
constexpr char kCatCodeset[] = "UTF-8";

// catopen's failure result.
constexpr uintptr_t kCatFailedWord = ~(uintptr_t)0;
inline nl_catd cat_failed() { return (nl_catd)kCatFailedWord; }
inline bool bad_descriptor(nl_catd d) { return !d || (uintptr_t)d == kCatFailedWord; }

uint32_t be32(const unsigned char *p)
{
    return (uint32_t)p[0] << 24 | (uint32_t)p[1] << 16 | (uint32_t)p[2] << 8 | p[3];
}

// The area after the header, as the header describes it.
struct CatView {
    const unsigned char *area;
    uint32_t size, sets, messages, strings;
};

CatView view(const void *image)
{
    auto *p = (const unsigned char *)image;
    return {p + kCatHeader, be32(p + 8), be32(p + 4), be32(p + 12), be32(p + 16)};
}

nl_catd open_file(const char *path)
{
    size_t size;
    const void *image = map_whole_file(path, &size);
    if (!image)
        return cat_failed();
    auto *p = (const unsigned char *)image;
    if (size >= kCatHeader && be32(p) == kCatMagic && size - kCatHeader == be32(p + 8))
        return (nl_catd)image;
    sys(__NR_munmap, image, size);
    return cat_failed();
}

// Binary search of `count` 12-byte entries at `table` for a first word
// equal to `key`; null when absent.
const unsigned char *search(const unsigned char *table, uint32_t count, uint32_t key)
{
    while (count) {
        const unsigned char *mid = table + (count / 2) * kCatEntry;
        uint32_t k = be32(mid);
        if (k == key)
            return mid;
        if (key < k) {
            count /= 2;
        } else {
            table = mid + kCatEntry;
            count -= count / 2 + 1;
        }
    }
    return nullptr;
}

} // namespace

const char *catalog_message(const void *image, uint32_t set, uint32_t msg)
{
    const CatView v = view(image);
    if (v.sets > v.size / kCatEntry)
        return nullptr;
    const unsigned char *s = search(v.area, v.sets, set);
    if (!s)
        return nullptr;
    uint32_t count = be32(s + 4), first = be32(s + 8);
    // The set's run of the message table must lie inside the area.
    if (v.messages > v.size || first > (v.size - v.messages) / kCatEntry ||
        count > (v.size - v.messages) / kCatEntry - first)
        return nullptr;
    const unsigned char *m = search(v.area + v.messages + first * kCatEntry, count, msg);
    if (!m)
        return nullptr;
    uint32_t off = be32(m + 8);
    if (v.strings > v.size || off >= v.size - v.strings)
        return nullptr;
    const unsigned char *str = v.area + v.strings + off;
    // The string must end before the file does.
    if (!__builtin_memchr(str, 0, v.size - v.strings - off))
        return nullptr;
    return (const char *)str;
}

namespace {

// Expands one NLSPATH template into buf; false when it uses an unknown
// "%" sequence or does not fit.
bool expand(const char *t, size_t tl, const char *name, const char *lang, char *buf)
{
    // "ll_TT.codeset@modifier": %l is ll and %t is TT (empty without "_").
    size_t lang_end = 0;
    while (lang[lang_end] && lang[lang_end] != '_' && lang[lang_end] != '.' && lang[lang_end] != '@')
        lang_end++;
    size_t terr = lang_end, terr_end = lang_end;
    if (lang[lang_end] == '_') {
        terr = terr_end = lang_end + 1;
        while (lang[terr_end] && lang[terr_end] != '.' && lang[terr_end] != '@')
            terr_end++;
    }

    size_t o = 0;
    auto put = [&](const char *s, size_t n) {
        if (n >= kCatPathMax - o)
            return false;
        __builtin_memcpy(buf + o, s, n);
        o += n;
        return true;
    };
    for (size_t i = 0; i < tl; i++) {
        bool ok;
        if (t[i] != '%') {
            ok = put(t + i, 1);
        } else {
            switch (++i < tl ? t[i] : 0) {
            case 'N': ok = put(name, __builtin_strlen(name)); break;
            case 'L': ok = put(lang, __builtin_strlen(lang)); break;
            case 'l': ok = put(lang, lang_end); break;
            case 't': ok = put(lang + terr, terr_end - terr); break;
            case 'c': ok = put(kCatCodeset, sizeof kCatCodeset - 1); break;
            case '%': ok = put("%", 1); break;
            default: ok = false; break;
            }
        }
        if (!ok)
            return false;
    }
    buf[o] = 0;
    return true;
}

bool has_slash(const char *s)
{
    for (; *s; s++)
        if (*s == '/')
            return true;
    return false;
}

} // namespace
} // namespace vela

using namespace vela;

// A name with a "/" is a path.  Otherwise each ":"-separated template of
// NLSPATH is expanded in turn (an empty one standing for the name itself)
// and the first that names a valid catalogue wins.  The language is the
// LC_MESSAGES locale's name with NL_CAT_LOCALE, else LANG.
VELA_EXPORT nl_catd catopen(const char *name, int flag)
{
    if (has_slash(name)) {
        nl_catd d = open_file(name);
        if (bad_descriptor(d))
            set_errno(ENOENT);
        return d;
    }
    const char *path = libc.secure ? nullptr : env_lookup("NLSPATH");
    if (!path) {
        set_errno(ENOENT);
        return cat_failed();
    }
    const char *lang;
    if (flag) {
        lang = locale_name(locale_map(self()->locale, kLcMessages));
    } else {
        lang = env_lookup("LANG");
        if (!lang)
            lang = "";
    }
    char buf[kCatPathMax];
    for (const char *p = path;;) {
        size_t l = 0;
        while (p[l] && p[l] != ':')
            l++;
        const char *file = nullptr;
        if (!l)
            file = name;
        else if (expand(p, l, name, lang, buf))
            file = buf;
        if (file) {
            nl_catd d = open_file(file);
            if (!bad_descriptor(d))
                return d;
        }
        if (!p[l])
            break;
        p += l + 1;
    }
    set_errno(ENOENT);
    return cat_failed();
}

VELA_EXPORT char *catgets(nl_catd catd, int set, int msg, const char *fallback)
{
    if (bad_descriptor(catd)) {
        set_errno(EBADF);
        return (char *)fallback;
    }
    const char *s = catalog_message(catd, (uint32_t)set, (uint32_t)msg);
    if (!s) {
        set_errno(ENOMSG);
        return (char *)fallback;
    }
    return (char *)s;
}

VELA_EXPORT int catclose(nl_catd catd)
{
    if (bad_descriptor(catd)) {
        set_errno(EBADF);
        return -1;
    }
    sys(__NR_munmap, catd, kCatHeader + view(catd).size);
    return 0;
}
