// Case mapping of wide characters, shared by towupper/towlower and the
// case-insensitive wide comparisons.
#pragma once

#include "runtime/base.h"
#include <wctype.h>

namespace vela __attribute__((visibility("hidden"))) {

// towupper (to_upper true) or towlower.
wint_t fold_case(wint_t c, bool to_upper);

} // namespace vela
