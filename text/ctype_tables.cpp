// The class and case tables that compiled code of other C libraries'
// conventions reaches through __ctype_b_loc, __ctype_tolower_loc and
// __ctype_toupper_loc: 384 entries for the values -128 to 255, ASCII
// classes only; each function returns the address of a pointer to the
// entry for 0.
#include "runtime/base.h"
#include <ctype.h>

namespace vela {
namespace {

// Builds the class and case tables at compile time and hands them out through pointers biased to
// the entry for 0. A caller can therefore index them with a signed char, an unsigned byte or EOF
// without adjusting the value. The accessors return the addresses of shared pointer variables, so
// every caller sees the same three.
constexpr int kLow = -128, kCount = 384;

struct Tables {
    unsigned short cls[kCount];
    int lower[kCount];
    int upper[kCount];
};

constexpr unsigned short class_bits(int c)
{
    if (c < 0 || c > 127)
        return 0;
    bool up = c >= 'A' && c <= 'Z', lo = c >= 'a' && c <= 'z', dig = c >= '0' && c <= '9';
    bool alpha = up || lo, alnum = alpha || dig;
    bool graph = c >= 33 && c <= 126, print = c >= 32 && c <= 126;
    bool xdig = dig || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    bool space = c == ' ' || (c >= '\t' && c <= '\r'), blank = c == ' ' || c == '\t';
    bool cntrl = c < 32 || c == 127, punct = graph && !alnum;
    return (unsigned short)((up ? _ISupper : 0) | (lo ? _ISlower : 0) | (alpha ? _ISalpha : 0) |
                            (dig ? _ISdigit : 0) | (xdig ? _ISxdigit : 0) | (space ? _ISspace : 0) |
                            (print ? _ISprint : 0) | (graph ? _ISgraph : 0) | (blank ? _ISblank : 0) |
                            (cntrl ? _IScntrl : 0) | (punct ? _ISpunct : 0) | (alnum ? _ISalnum : 0));
}

constexpr Tables make_tables()
{
    Tables t{};
    for (int i = 0; i < kCount; i++) {
        // Index 0 stands for -128, so 'A' (65) sits at index 193 and the last index, 383, is 255.
        int c = i + kLow;
        t.cls[i] = class_bits(c);
        bool ascii = c >= 0 && c <= 127;
        t.lower[i] = !ascii ? 0 : (c >= 'A' && c <= 'Z') ? c + 32 : c;
        t.upper[i] = !ascii ? 0 : (c >= 'a' && c <= 'z') ? c - 32 : c;
    }
    return t;
}

constexpr Tables kTables = make_tables();
static_assert(kTables.cls['A' - kLow] == (_ISupper | _ISalpha | _ISxdigit | _ISprint | _ISgraph | _ISalnum));
static_assert(kTables.cls[-1 - kLow] == 0);

// Subtracting kLow moves the pointer forward by 128, so class_base[-1] reads index 127, the entry
// for EOF. The pointers themselves are not const because the accessors' return types point to a
// modifiable pointer.
const unsigned short *class_base = kTables.cls - kLow;
const int *lower_base = kTables.lower - kLow;
const int *upper_base = kTables.upper - kLow;

} // namespace
} // namespace vela

VELA_EXPORT const unsigned short **__ctype_b_loc()
{
    return &vela::class_base;
}

VELA_EXPORT const int **__ctype_tolower_loc()
{
    return &vela::lower_base;
}

VELA_EXPORT const int **__ctype_toupper_loc()
{
    return &vela::upper_base;
}
