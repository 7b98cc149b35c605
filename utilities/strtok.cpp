// strtok, strtok_r and strsep.
#include "utilities/string_ops.h"
#include <string.h>

namespace vela {
namespace {

char *next_token(char *s, const char *set, char **save)
{
    // A null s resumes at *save; a null *save means the string is used up.
    if (!s && !(s = *save))
        return nullptr;
    // Skipping leading delimiters means ",,a" yields "a" and no empty token.
    s += span_of(s, set);
    if (!*s) {
        *save = nullptr;
        return nullptr;
    }
    char *e = s + span_not_of(s, set);
    // The delimiter is overwritten in the caller's string, and the next call starts just after it.
    if (*e)
        *e++ = 0, *save = e;
    else
        *save = nullptr;
    return s;
}

// The one saved position of strtok, shared by every thread.
char *strtok_position;

} // namespace
} // namespace vela

VELA_EXPORT char *strtok_r(char *__restrict s, const char *__restrict set, char **__restrict save)
{
    return vela::next_token(s, set, save);
}

VELA_EXPORT char *strtok(char *__restrict s, const char *__restrict set)
{
    return vela::next_token(s, set, &vela::strtok_position);
}

VELA_EXPORT char *strsep(char **__restrict sp, const char *__restrict set)
{
    char *s = *sp;
    if (!s)
        return nullptr;
    // Leading delimiters are not skipped, so "a,,b" yields "a", "" and "b".
    char *e = s + vela::span_not_of(s, set);
    if (*e)
        *e++ = 0, *sp = e;
    else
        *sp = nullptr;
    return s;
}
