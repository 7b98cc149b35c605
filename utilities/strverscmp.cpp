// strverscmp: compares strings holding version numbers.  Digit runs that
// start with a non-zero digit compare as integers (the longer run is
// greater); runs with leading zeros compare as fractions, digit by digit,
// with a digit ordering before any other byte.
#include "utilities/string_ops.h"
#include <string.h>

namespace vela {
namespace {
inline bool is_digit(unsigned char c) { return (unsigned)(c - '0') < 10; }
} // namespace
} // namespace vela

VELA_EXPORT int strverscmp(const char *x, const char *y)
{
    using vela::is_digit;
    auto *a = (const unsigned char *)x;
    auto *b = (const unsigned char *)y;
    // dp: just after the last non-digit of the common prefix; z: every
    // digit of the prefix after dp is a '0'.
    size_t i = 0, dp = 0;
    bool z = true;
    for (; a[i] == b[i]; i++) {
        unsigned char c = a[i];
        if (!c)
            return 0;
        if (!is_digit(c))
            dp = i + 1, z = true;
        else if (c != '0')
            z = false;
    }
    if ((unsigned)(a[dp] - '1') < 9 && (unsigned)(b[dp] - '1') < 9) {
        // Both numbers start with a non-zero digit: the longer is greater.
        size_t j = i;
        for (; is_digit(a[j]); j++)
            if (!is_digit(b[j]))
                return 1;
        if (is_digit(b[j]))
            return -1;
    } else if (z && dp < i && (is_digit(a[i]) || is_digit(b[i]))) {
        // A common run of zeros, then different bytes: digits first.
        return (unsigned char)(a[i] - '0') - (unsigned char)(b[i] - '0');
    }
    return a[i] - b[i];
}
