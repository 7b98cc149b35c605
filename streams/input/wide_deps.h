// The multibyte and wide-character functions the scanners convert with.
//
// They belong to the character-set layer and are called by their public
// names (the program's locale decides what they do), declared in <wchar.h>
// and <wctype.h>.  The code that calls them is compiled only when those
// headers are present: a library built without the text layer then lacks
// the wide scanning functions (and %ls, %lc, %l[ fail as unsupported)
// rather than importing the converters from nowhere.
#pragma once

#include "runtime/base.h"

#if __has_include(<wchar.h>) && __has_include(<wctype.h>)
#include <wchar.h>
#include <wctype.h>
#define VELA_HAVE_WCHAR 1
namespace vela __attribute__((visibility("hidden"))) {
using MbState = mbstate_t;
} // namespace vela
#else
#define VELA_HAVE_WCHAR 0
#endif
