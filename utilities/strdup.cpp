// strdup and strndup.  The copy comes from the public malloc, so that the
// caller's free (or a malloc the program supplies) owns it.
#include "utilities/string_ops.h"
#include <stdlib.h>
#include <string.h>

namespace vela {
namespace {
char *duplicate(const char *s, size_t l)
{
    char *d = (char *)malloc(l + 1);
    if (d) {
        copy_memory(d, s, l);
        d[l] = 0;
    }
    return d;
}
} // namespace
} // namespace vela

VELA_EXPORT char *strdup(const char *s)
{
    return vela::duplicate(s, vela::string_length(s));
}
VELA_ALIAS(strdup, __strdup);

VELA_EXPORT char *strndup(const char *s, size_t n)
{
    return vela::duplicate(s, vela::string_length_max(s, n));
}
VELA_ALIAS(strndup, __strndup);
