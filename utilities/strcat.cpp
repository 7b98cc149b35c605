// strcat and strncat.
#include "utilities/string_ops.h"
#include <string.h>

VELA_EXPORT char *strcat(char *__restrict d, const char *__restrict s)
{
    vela::copy_string_end(d + vela::string_length(d), s);
    return d;
}

// Appends at most n bytes of s and always a terminator.
VELA_EXPORT char *strncat(char *__restrict d, const char *__restrict s, size_t n)
{
    char *e = d + vela::string_length(d);
    for (; n && *s; n--)
        *e++ = *s++;
    *e = 0;
    return d;
}
