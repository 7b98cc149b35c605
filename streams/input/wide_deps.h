// The multibyte and wide-character functions the scanners convert with.
//
// They belong to the character-set layer and are called by their public
// names (the program's locale decides what they do), declared in <wchar.h>
// and <wctype.h>.
#pragma once

#include "runtime/base.h"
#include <wchar.h>
#include <wctype.h>

namespace vela __attribute__((visibility("hidden"))) {
using MbState = mbstate_t;
} // namespace vela
