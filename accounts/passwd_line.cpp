// passwd lines: name:password:uid:gid:gecos:directory:shell.
#include "accounts/accounts.h"
#include "accounts/fields.h"

namespace vela {

// Splits the line in place: the string fields point into s, so the record lasts only as long as
// that buffer is unchanged. Each cut yields the start of the next field or null, and a failure can
// leave pw partly filled.
bool parse_passwd(char *s, passwd *pw)
{
    pw->pw_name = s;
    if (!(s = cut_name(s)))
        return false;
    pw->pw_passwd = s;
    if (!(s = cut_field(s)))
        return false;
    unsigned uid, gid;
    if (!(s = cut_id(s, &uid)) || !(s = cut_id(s, &gid)))
        return false;
    pw->pw_uid = uid;
    pw->pw_gid = gid;
    pw->pw_gecos = s;
    if (!(s = cut_field(s)))
        return false;
    pw->pw_dir = s;
    if (!(s = cut_field(s)))
        return false;
    // The shell is whatever remains, so a further colon would stay part of it.
    pw->pw_shell = s;
    return true;
}

// Malformed lines are skipped; false means end of file or a read error, which the stream's error
// flag tells apart.
bool next_passwd(File *f, LineBuffer *line, passwd *pw)
{
    while (read_line(f, line))
        if (parse_passwd(line->data, pw))
            return true;
    return false;
}

bool copy_passwd(const passwd *src, passwd *dst, char *buf, size_t n)
{
    char *p = buf, *end = buf + n;
    // Working on a copy leaves dst untouched when a string does not fit.
    passwd r = *src;
    if (!(r.pw_name = place_string(&p, end, src->pw_name)) || !(r.pw_passwd = place_string(&p, end, src->pw_passwd)) ||
        !(r.pw_gecos = place_string(&p, end, src->pw_gecos)) || !(r.pw_dir = place_string(&p, end, src->pw_dir)) ||
        !(r.pw_shell = place_string(&p, end, src->pw_shell)))
        return false;
    *dst = r;
    return true;
}

} // namespace vela
