// gai_strerror: the texts of the EAI_ codes -1 to -12, one after another.
#include "runtime/strerror.h"
#include "threading/descriptor.h"
#include <netdb.h>

namespace vela {
namespace {

constexpr char kTexts[] =
    "Invalid flags\0"
    "Name does not resolve\0"
    "Try again\0"
    "Non-recoverable error\0"
    "Name has no usable address\0"
    "Unrecognized address family or invalid length\0"
    "Unrecognized socket type\0"
    "Unrecognized service\0"
    "Unknown error\0"
    "Out of memory\0"
    "System error\0"
    "Overflow\0"
    "\0Unknown error";

} // namespace
} // namespace vela

VELA_EXPORT const char *gai_strerror(int e)
{
    const char *s = vela::kTexts;
    // Walk -e - 1 entries; past the end (or for e >= 0) the last text.
    for (e++; e && *s; e++)
        s += __builtin_strlen(s) + 1;
    if (!*s)
        s++;
    return vela::translate_message(s, vela::kLcMessages, vela::self()->locale);
}
