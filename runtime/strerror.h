#pragma once

#include "runtime/base.h"

namespace vela __attribute__((visibility("hidden"))) {

struct LocaleRecord;

constexpr unsigned kErrorTableSize = 132;
constexpr int kLcMessages = 5;

// The untranslated text for error number e ("No error information" for
// numbers the table does not know).
const char *error_text(int e);

// Translates a library message for the LC_MESSAGES category of `loc`:
// the locale machinery's (text/locale_map.cpp) when a program links it,
// else a stand-in in strerror.cpp that leaves the text as it is, which is
// exact, since only that machinery can make a locale other than C.
const char *translate_message(const char *text, int category, const LocaleRecord *loc);

// translate_message for callers outside the locale machinery.  Defined
// beside the stand-in, so that a static program whose only use of
// translation is, say, printf's %m or getopt's messages links the
// stand-in instead of pulling in the locale machinery (and with it the
// allocator).  A direct reference would: the archive member that defines
// the real one may be found first.
const char *message_for_locale(const char *text, int category, const LocaleRecord *loc);

} // namespace vela
