#pragma once

#include "runtime/base.h"

namespace vela __attribute__((visibility("hidden"))) {

struct LocaleRecord;

constexpr unsigned kErrorTableSize = 132;
constexpr int kLcMessages = 5;

// The untranslated text for error number e ("No error information" for
// numbers the table does not know).
const char *error_text(int e);

// Translates a library message for the LC_MESSAGES category of `loc`.
const char *translate_message(const char *text, int category, const LocaleRecord *loc);

} // namespace vela
