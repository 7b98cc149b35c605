// a64l and l64a: 32-bit numbers as up to six base-64 digits, least
// significant first, over the alphabet "./0-9A-Za-z".
#include "runtime/base.h"
#include <stdlib.h>

namespace vela {
namespace {

constexpr char kDigits[] = "./0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr int kMaxDigits = 6;
constexpr int kDigitBits = 6;

// The value of a digit, or -1 outside the alphabet.
int digit_value(unsigned char c)
{
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 38;
    if (c >= 'A' && c <= 'Z')
        return c - 'A' + 12;
    if (c >= '.' && c <= '9')
        return c - '.';
    return -1;
}

char l64a_buffer[kMaxDigits + 1];

} // namespace
} // namespace vela

using namespace vela;

VELA_EXPORT long a64l(const char *s)
{
    uint32_t v = 0;
    for (int i = 0; i < kMaxDigits; i++) {
        int d = digit_value((unsigned char)s[i]);
        if (d < 0)
            break;
        v |= (uint32_t)d << (kDigitBits * i);
    }
    return (long)(int32_t)v;
}

VELA_EXPORT char *l64a(long value)
{
    uint32_t v = (uint32_t)value;
    char *p = l64a_buffer;
    for (; v; v >>= kDigitBits)
        *p++ = kDigits[v & 63];
    *p = 0;
    return l64a_buffer;
}
