// The wide character classes as the library tests them.  The classes with
// tables live in files of their own, so that a static program that asks
// for one class carries only that class's table.
#pragma once

#include "runtime/base.h"
#include <wctype.h>

namespace vela __attribute__((visibility("hidden"))) {

constexpr wint_t kTableLimit = 0x20000;  // the bit tables cover planes 0 and 1

// Two-level bit table: a block number by cp >> 8, then 32 bytes of bits.
inline bool in_table(const unsigned char *t, wint_t c)
{
    return t[t[c >> 8] * 32 + ((c >> 3) & 31)] >> (c & 7) & 1;
}

bool is_alpha(wint_t c);   // iswalpha.cpp
bool is_punct(wint_t c);   // iswpunct.cpp
bool is_print(wint_t c);   // wctype.cpp
bool is_space(wint_t c);   // wctype.cpp

inline bool is_digit(wint_t c) { return c - '0' < 10; }

} // namespace vela
