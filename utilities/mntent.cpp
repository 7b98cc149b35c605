// The mount table: fstab(5) lines of six blank-separated fields, the
// first four strings in which "\ooo" (octal) stands for an awkward byte
// and "\\" for a backslash, the last two decimal numbers that may be
// missing.
//
// Entries written by addmntent escape the bytes that would split or end a
// field (blank, tab, newline, backslash) and a leading '#', which would
// make the line a comment, so that what is written reads back as it was.
// An empty field cannot be written so (the format has no escape for it).
#include "runtime/base.h"
#include <errno.h>
#include <mntent.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

namespace vela {
namespace {

constexpr int kStringFields = 4;

bool is_blank(char c) { return c == ' ' || c == '\t'; }
bool is_octal(char c) { return c >= '0' && c <= '7'; }

// Decodes the escapes of a field in place.  A backslash that starts no
// escape, or one of value 0 (which would cut the field), stays as it is.
void unescape(char *s)
{
    char *out = s;
    while (*s) {
        if (*s != '\\') {
            *out++ = *s++;
            continue;
        }
        if (s[1] == '\\') {
            *out++ = '\\';
            s += 2;
            continue;
        }
        int value = 0, digits = 0;
        while (digits < 3 && is_octal(s[1 + digits]))
            value = value * 8 + (s[1 + digits++] - '0');
        if (digits && value && value < 256) {
            *out++ = (char)value;
            s += 1 + digits;
        } else {
            *out++ = *s++;
        }
    }
    *out = 0;
}

// An optionally signed decimal number after blanks; 0 when there is none.
int read_number(char *&p)
{
    while (is_blank(*p))
        p++;
    bool negative = *p == '-';
    char *q = p + (*p == '-' || *p == '+');
    if (*q < '0' || *q > '9')
        return 0;
    unsigned value = 0;
    while (*q >= '0' && *q <= '9')
        value = value * 10 + (unsigned)(*q++ - '0');
    p = q;
    return negative ? -(int)value : (int)value;
}

// Fills m from a line without its newline; false for a line that holds no
// entry (a comment, a blank line, a single field).
bool parse(char *line, struct mntent *m)
{
    char *field[kStringFields];
    char *p = line;
    for (int i = 0; i < kStringFields; i++) {
        while (is_blank(*p))
            p++;
        field[i] = p;
        while (*p && !is_blank(*p))
            p++;
        if (i == 0 && (*field[0] == '#' || *p == 0))
            return false;
        if (*p)
            *p++ = 0;
    }
    m->mnt_freq = read_number(p);
    m->mnt_passno = read_number(p);
    for (char *f : field)
        unescape(f);
    m->mnt_fsname = field[0];
    m->mnt_dir = field[1];
    m->mnt_type = field[2];
    m->mnt_opts = field[3];
    return true;
}

// Drops the newline that ends a line of n bytes.
void chomp(char *line, size_t n)
{
    if (n && line[n - 1] == '\n')
        line[n - 1] = 0;
}

// Writes s with the field-splitting bytes escaped, and a '#' that would
// make the line a comment.
int put_field(FILE *f, const char *s, char after, bool first)
{
    for (const char *start = s; *s; s++) {
        unsigned char c = (unsigned char)*s;
        bool escape = c == ' ' || c == '\t' || c == '\n' || c == '\\' || (first && s == start && c == '#');
        int r = escape ? fprintf(f, "\\%03o", c) : putc(c, f);
        if (r < 0)
            return -1;
    }
    return putc(after, f) < 0 ? -1 : 0;
}

struct mntent static_entry;
char *static_line;
size_t static_cap;

} // namespace
} // namespace vela

using namespace vela;

VELA_EXPORT FILE *setmntent(const char *path, const char *mode) { return fopen(path, mode); }

VELA_EXPORT int endmntent(FILE *f)
{
    if (f)
        fclose(f);
    return 1;
}

VELA_EXPORT char *hasmntopt(const struct mntent *m, const char *opt) { return strstr(m->mnt_opts, opt); }

VELA_EXPORT struct mntent *getmntent_r(FILE *f, struct mntent *m, char *buf, int size)
{
    for (;;) {
        m->mnt_freq = m->mnt_passno = 0;
        if (size <= 0 || !fgets(buf, size, f))
            return nullptr;
        size_t n = strlen(buf);
        // A line that filled the buffer without its newline is too long
        // (the last line of a file may lack the newline and is whole).
        if ((n == 0 || buf[n - 1] != '\n') && !feof(f)) {
            fscanf(f, "%*[^\n]%*[\n]");
            errno = ERANGE;
            return nullptr;
        }
        chomp(buf, n);
        if (parse(buf, m))
            return m;
    }
}

VELA_EXPORT struct mntent *getmntent(FILE *f)
{
    for (;;) {
        static_entry.mnt_freq = static_entry.mnt_passno = 0;
        ssize_t n = getline(&static_line, &static_cap, f);
        if (n < 0)
            return nullptr;
        chomp(static_line, (size_t)n);
        if (parse(static_line, &static_entry))
            return &static_entry;
    }
}

VELA_EXPORT int addmntent(FILE *f, const struct mntent *m)
{
    if (fseek(f, 0, SEEK_END) != 0)
        return 1;
    if (put_field(f, m->mnt_fsname, '\t', true) || put_field(f, m->mnt_dir, '\t', false) ||
        put_field(f, m->mnt_type, '\t', false) || put_field(f, m->mnt_opts, '\t', false) ||
        fprintf(f, "%d\t%d\n", m->mnt_freq, m->mnt_passno) < 0)
        return 1;
    return 0;
}
