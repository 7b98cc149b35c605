// The multibyte and wide-character functions the scanf engines convert
// with.  They belong to the character-set layer and are called by their
// public names (a program's locale decides what they do); until
// <wchar.h> and <wctype.h> are part of the tree, the few declarations the
// engines need are given here.
#pragma once

#include "runtime/base.h"

#if __has_include(<wchar.h>) && __has_include(<wctype.h>)
#include <wchar.h>
#include <wctype.h>
namespace vela __attribute__((visibility("hidden"))) {
using MbState = mbstate_t;
using WideInt = wint_t;
} // namespace vela
#else
namespace vela __attribute__((visibility("hidden"))) {
struct MbState {
    unsigned opaque[2];
};
using WideInt = __WINT_TYPE__;
} // namespace vela
extern "C" {
size_t mbrtowc(wchar_t *, const char *, size_t, vela::MbState *);
int mbsinit(const vela::MbState *);
size_t wcrtomb(char *, wchar_t, vela::MbState *);
size_t wcsrtombs(char *, const wchar_t **, size_t, vela::MbState *);
int iswspace(vela::WideInt);
}
#endif

namespace vela __attribute__((visibility("hidden"))) {
constexpr WideInt kWideEof = (WideInt)-1;
} // namespace vela
