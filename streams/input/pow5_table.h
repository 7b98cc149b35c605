// Powers of five for strtod's 64-bit path (generated: pow5_table.cpp).
#pragma once

#include "runtime/base.h"

namespace vela __attribute__((visibility("hidden"))) {

constexpr int kPow5Min = -342;
constexpr int kPow5Max = 308;
// kPow5Table[q - kPow5Min] = {high, low} 64 bits of 5^q scaled into
// [2^127, 2^128), truncated.
extern const uint64_t kPow5Table[kPow5Max - kPow5Min + 1][2];

} // namespace vela
