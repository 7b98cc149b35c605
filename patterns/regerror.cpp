// regerror: the message for an error code of regcomp or regexec.
#include "runtime/strerror.h"
#include "threading/descriptor.h"
#include "utilities/string_ops.h"
#include <regex.h>

namespace vela {
namespace {

// The messages by code, each NUL-terminated, then an empty string and the
// text for every other code: one array, no relocations.
constexpr char kMessages[] = "No error\0"
                             "No match\0"
                             "Invalid regexp\0"
                             "Unknown collating element\0"
                             "Unknown character class name\0"
                             "Trailing backslash\0"
                             "Invalid back reference\0"
                             "Missing ']'\0"
                             "Missing ')'\0"
                             "Missing '}'\0"
                             "Invalid contents of {}\0"
                             "Invalid character range\0"
                             "Out of memory\0"
                             "Repetition not preceded by valid expression\0"
                             "\0"
                             "Unknown error";

const char *message(int code)
{
    const char *s = kMessages;
    for (int i = 0; (code < 0 || i < code) && *s; i++)
        s += string_length(s) + 1;
    return *s ? s : s + 1;  // past the empty string: "Unknown error"
}

} // namespace
} // namespace vela

// Writes the message, cut to size - 1 bytes and terminated when size > 0,
// and returns the length of the whole message plus one.
VELA_EXPORT size_t regerror(int code, const regex_t *__restrict, char *__restrict buf, size_t size)
{
    const char *text = vela::translate_message(vela::message(code), vela::kLcMessages, vela::self()->locale);
    size_t len = vela::string_length(text);
    if (size) {
        size_t n = len < size - 1 ? len : size - 1;
        vela::copy_memory(buf, text, n);
        buf[n] = 0;
    }
    return len + 1;
}
