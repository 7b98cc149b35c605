// getsubopt: one "name" or "name=value" item of a comma-separated list.
#include "runtime/base.h"
#include <string.h>

// Cuts the first item off at its comma, advances *optionp past it and returns the matching token's
// index or -1; *valuep points into the caller's string.
VELA_EXPORT int getsubopt(char **optionp, char *const *tokens, char **valuep)
{
    char *s = *optionp;
    *valuep = nullptr;
    char *comma = strchr(s, ',');
    if (comma) {
        *comma = 0;
        *optionp = comma + 1;
    } else {
        *optionp = s + strlen(s);
    }
    for (int i = 0; tokens[i]; i++) {
        size_t l = strlen(tokens[i]);
        if (strncmp(tokens[i], s, l) != 0)
            continue;
        // A matching prefix is not enough: token "ro" must not accept "root".
        if (!s[l])
            return i;
        if (s[l] == '=') {
            *valuep = s + l + 1;
            return i;
        }
    }
    return -1;
}
