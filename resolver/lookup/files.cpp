// Line reading and word search for the hosts and services files.
#include "resolver/lookup/lookup.h"
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

namespace vela {

// Reads and checks text for the lookups. read_line delivers a line that never ends in a half-read
// word when it was too long, has_word finds a name standing as a whole word in such a line, and
// valid_host_name checks a name's length and characters.
bool read_line(FILE *f, char *line, size_t size)
{
    if (!fgets(line, (int)size, f))
        return false;
    if (!strchr(line, '\n') && !feof(f)) {
        char *cut = line + strlen(line);
        while (cut > line && !is_blank((unsigned char)cut[-1]))
            cut--;
        *cut = 0;
        int c;
        while ((c = getc(f)) != EOF && c != '\n')
            ;
    }
    return true;
}

// The search starts at the second character, so p[-1] is inside the line and a word at the very
// start is not matched. In "::1 myhost host", "host" is first found inside "myhost", rejected for
// the "y" before it, and then found as the last word.
bool has_word(const char *line, const char *name, size_t len)
{
    for (const char *p = line + 1; (p = strstr(p, name)); p++)
        if (is_blank((unsigned char)p[-1]) && (!p[len] || is_blank((unsigned char)p[len])))
            return true;
    return false;
}

bool valid_host_name(const char *s)
{
    size_t n = strnlen(s, 255);
    // Accepts 1 to 254 bytes: for an empty string n - 1 wraps to a huge value, and 255 stands for
    // "255 or more".
    if (n - 1 >= 254)
        return false;
    if (mbstowcs(nullptr, s, 0) == (size_t)-1)
        return false;
    for (; *s; s++) {
        unsigned char c = (unsigned char)*s;
        // Bytes from 0x80 up pass, as mbstowcs has already accepted the string in the current
        // locale.
        if (c < 0x80 && c != '.' && c != '-' && !((unsigned)((c | 0x20) - 'a') < 26 || (unsigned)(c - '0') < 10))
            return false;
    }
    return true;
}

} // namespace vela
