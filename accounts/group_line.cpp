// group lines: name:password:gid:member,member,...
#include "accounts/accounts.h"
#include "alloc/private.h"
#include "accounts/fields.h"
#include <errno.h>

namespace vela {

// The member array has one entry per name and a null pointer after the
// last; an empty list is an array holding the null pointer alone.
ParseResult parse_group(char *s, group *gr, MemberArray *mem)
{
    gr->gr_name = s;
    if (!(s = cut_name(s)))
        return kNotRecord;
    gr->gr_passwd = s;
    if (!(s = cut_field(s)))
        return kNotRecord;
    unsigned gid;
    if (!(s = cut_id(s, &gid)))
        return kNotRecord;
    gr->gr_gid = gid;
    size_t n = 1;
    if (*s) {
        n++;
        for (const char *p = s; *p; p++)
            n += *p == ',';
    }
    if (n > mem->cap) {
        char **a = nullptr;
        if (n <= SIZE_MAX / sizeof(char *))
            a = (char **)private_realloc(mem->data, n * sizeof(char *));
        if (!a)
            return kNoMemory;
        mem->data = a;
        mem->cap = n;
    }
    char **m = mem->data;
    if (*s) {
        *m++ = s;
        for (; *s; s++)
            if (*s == ',') {
                *s = 0;
                *m++ = s + 1;
            }
    }
    *m = nullptr;
    gr->gr_mem = mem->data;
    return kRecord;
}

bool next_group(File *f, LineBuffer *line, MemberArray *mem, group *gr)
{
    while (read_line(f, line)) {
        ParseResult r = parse_group(line->data, gr, mem);
        if (r == kRecord)
            return true;
        if (r == kNoMemory) {
            // As getdelim does when the line itself cannot grow.
            f->flags |= kError;
            errno = ENOMEM;
            return false;
        }
    }
    return false;
}

// The member pointers come first, at the buffer's first 16-byte boundary,
// then the strings.
bool copy_group(const group *src, group *dst, char *buf, size_t n)
{
    constexpr uintptr_t kAlign = 16;
    uintptr_t at = ((uintptr_t)buf + kAlign - 1) & ~(kAlign - 1);
    size_t count = 0;
    while (src->gr_mem[count])
        count++;
    size_t lead = at - (uintptr_t)buf;
    if (n < lead || (n - lead) / sizeof(char *) < count + 1)
        return false;
    char **m = (char **)at;
    char *p = (char *)(m + count + 1), *end = buf + n;
    group r = *src;
    if (!(r.gr_name = place_string(&p, end, src->gr_name)) || !(r.gr_passwd = place_string(&p, end, src->gr_passwd)))
        return false;
    for (size_t i = 0; i < count; i++)
        if (!(m[i] = place_string(&p, end, src->gr_mem[i])))
            return false;
    m[count] = nullptr;
    r.gr_mem = m;
    *dst = r;
    return true;
}

} // namespace vela
