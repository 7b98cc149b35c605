// Resolving locale names to locale maps, and translating through them.

#include "text/locale.h"
#include "alloc/private.h"
#include "runtime/env.h"
#include "runtime/strerror.h"
#include "runtime/kernel/files.h"
#include "runtime/kernel/memory.h"
#include "runtime/syscall.h"

namespace vela {
namespace {

constexpr uint32_t kCatalogueMagic = 0x950412de;

// A catalogue with no messages that every lookup rejects: the C.UTF-8
// map translates nothing.
constexpr uint32_t kEmptyCatalogue[5] = {kCatalogueMagic, 0, 0xffffffff, 0xffffffff, 0xffffffff};

LocaleMap *loaded_maps;

const char *first_set(const char *name)
{
    const char *v = env_lookup(name);
    return v && *v ? v : nullptr;
}

bool same(const char *a, const char *b)
{
    while (*a && *a == *b)
        a++, b++;
    return *a == *b;
}

void copy_name(char *dst, const char *src, size_t n)
{
    __builtin_memcpy(dst, src, n);
    dst[n] = 0;
}

LocaleMap *new_map(const void *image, size_t size, const char *name, size_t n)
{
    auto *m = (LocaleMap *)private_malloc(sizeof(LocaleMap));
    if (!m)
        return nullptr;
    m->image = image;
    m->size = (uint32_t)size;
    copy_name(m->name, name, n);
    m->next = loaded_maps;
    loaded_maps = m;
    return m;
}

uint32_t swap_if(uint32_t v, bool swap) { return swap ? __builtin_bswap32(v) : v; }

} // namespace

volatile int locale_lock;
const char *const category_names[kCategories] = {
    "LC_CTYPE", "LC_NUMERIC", "LC_TIME", "LC_COLLATE", "LC_MONETARY", "LC_MESSAGES",
};
const LocaleMap c_utf8_map = {kEmptyCatalogue, sizeof kEmptyCatalogue, "C.UTF-8", nullptr};
const LocaleRecord c_locale = {};
const LocaleRecord c_utf8_locale = {{&c_utf8_map}};

const void *map_whole_file(const char *path, size_t *size)
{
    long fd = sys(__NR_openat, AT_FDCWD, path, O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_LARGEFILE);
    if (is_error(fd))
        return nullptr;
    KernelStat64 st;
    long r = sys(__NR_fstat64, fd, &st);
    long p = -1;
    if (!r && st.size > 0 && st.size < 0x7fffffff)
        p = map_memory(nullptr, (size_t)st.size, PROT_READ, MAP_SHARED, (int)fd, 0);
    sys(__NR_close, fd);
    if (p == -1 || is_error(p))
        return nullptr;
    *size = (size_t)st.size;
    return (const void *)p;
}

const char *catalogue_lookup(const void *image, size_t s, const char *key, size_t *length)
{
    const uint32_t *w = (const uint32_t *)image;
    const unsigned char *bytes = (const unsigned char *)image;
    if (s < 20)
        return nullptr;
    bool swap = w[0] != kCatalogueMagic;
    uint32_t n = swap_if(w[2], swap), o = swap_if(w[3], swap), t = swap_if(w[4], swap);
    // Each table holds n entries of 8 bytes and must end inside the image.
    if (n >= s / 8 || o > s - 8 * n || t > s - 8 * n || (o | t) % 4)
        return nullptr;
    // One (length, offset) entry, checked to lie inside the image and to
    // be followed by a NUL.
    auto entry = [&](uint32_t table, uint32_t i, uint32_t *len_out) -> const char * {
        uint32_t len = swap_if(w[table / 4 + 2 * i], swap);
        uint32_t off = swap_if(w[table / 4 + 2 * i + 1], swap);
        if (off >= s || len >= s - off || bytes[off + len])
            return nullptr;
        *len_out = len;
        return (const char *)bytes + off;
    };
    for (uint32_t b = 0; n;) {
        uint32_t len;
        const char *id = entry(o, b + n / 2, &len);
        if (!id)
            return nullptr;
        const unsigned char *x = (const unsigned char *)key, *y = (const unsigned char *)id;
        while (*x && *x == *y)
            x++, y++;
        int c = *x - *y;
        if (!c) {
            const char *found = entry(t, b + n / 2, &len);
            if (found && length)
                *length = len;
            return found;
        }
        if (n == 1)
            return nullptr;
        if (c < 0) {
            n /= 2;
        } else {
            b += n / 2;
            n -= n / 2;
        }
    }
    return nullptr;
}

const LocaleMap *resolve_locale_map(int cat, const char *v)
{
    if (!*v) {
        v = first_set("LC_ALL");
        if (!v)
            v = first_set(category_names[cat]);
        if (!v)
            v = first_set("LANG");
        if (!v)
            v = "C.UTF-8";
    }
    size_t n = 0;
    while (n <= kLocaleNameMax && v[n] && v[n] != '/')
        n++;
    if (v[0] == '.' || v[n])
        v = "C.UTF-8", n = 7;

    if (same(v, "C") || same(v, "C.UTF-8") || same(v, "POSIX"))
        return cat == kLcCtype && v[1] == '.' ? &c_utf8_map : nullptr;

    for (LocaleMap *m = loaded_maps; m; m = m->next)
        if (same(m->name, v))
            return m;

    const char *path = libc.secure ? nullptr : env_lookup("VELA_LOCPATH");
    if (!path)
        path = "/usr/share/i18n/locales/vela";
    // An empty component names no directory: it is skipped, rather than
    // turned into a probe of "/" + name at the root.
    constexpr size_t kFileBuffer = 256;
    for (const char *p = path; *path;) {
        size_t l = 0;
        while (p[l] && p[l] != ':')
            l++;
        if (l && l + n < kFileBuffer - 2) {
            char file[kFileBuffer];
            __builtin_memcpy(file, p, l);
            file[l] = '/';
            copy_name(file + l + 1, v, n);
            size_t size;
            if (const void *image = map_whole_file(file, &size)) {
                if (LocaleMap *m = new_map(image, size, v, n))
                    return m;
                sys(__NR_munmap, image, size);
                break;
            }
        }
        if (!p[l])
            break;
        p += l + 1;
    }
    // No file: a placeholder that keeps the name (setlocale reports it, and
    // message catalogues are looked up by it) and translates nothing.
    if (LocaleMap *m = new_map(c_utf8_map.image, c_utf8_map.size, v, n))
        return m;
    return cat == kLcCtype ? &c_utf8_map : nullptr;
}

// Replaces the weak identity translation of the runtime core once a
// program uses locales.
const char *translate_message(const char *text, int cat, const LocaleRecord *loc)
{
    const LocaleMap *m = loc ? locale_map(loc, cat) : nullptr;
    if (!m || !*text)
        return text;
    const char *t = catalogue_lookup(m->image, m->size, text);
    return t ? t : text;
}

} // namespace vela
