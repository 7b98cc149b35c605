// strrchr and rindex: the last c of the string, its terminator included.
#include "utilities/string_ops.h"
#include <string.h>
#include <strings.h>

VELA_EXPORT char *strrchr(const char *s, int c)
{
    return (char *)vela::find_last_byte(s, c, vela::string_length(s) + 1);
}
VELA_ALIAS(strrchr, rindex);
