// strcasestr: the first position of the haystack where the needle matches
// ignoring the case of ASCII letters. An empty needle matches at once, even
// in an empty haystack, as it does for strstr.
#include "utilities/string_ops.h"
#include <string.h>

VELA_EXPORT char *strcasestr(const char *h, const char *n)
{
    size_t l = vela::string_length(n);
    if (!l)
        return (char *)h;
    for (; *h; h++)
        if (!vela::compare_strings_nocase_max(h, n, l))
            return (char *)h;
    return nullptr;
}
